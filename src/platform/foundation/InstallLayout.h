#pragma once

#include <QString>

namespace platform {

// Where a program finds the files it ships with. An installation keeps the programs in bin/ and their
// files in share/ruva/ under one prefix; the build tree has the same shape, so a program finds its
// files the same way wherever it runs from, and an installed tree still works after it has been moved.
class InstallLayout {
public:
    // The folder `part` of the shipped files: the folder named by the environment variable
    // `overrideVariable` when that is set (to use the files of a source tree, say), else
    // <folder of the running program>/../share/ruva/<part>. Needs the application object.
    static QString folder(const char *overrideVariable, const QString &part);
    // A module the program loads while it runs: <folder of the running program>/../lib/ruva/<fileName>.
    static QString modulePath(const QString &fileName);
};

}  // namespace platform
