#pragma once

#include <QString>
#include <QTemporaryDir>

// Where the browser engine keeps its profile in a test binary. The engine goes on writing into it for a
// moment after its profile has closed, so the folder is one per binary, removed only as the process
// ends, after the engine has shut down.
inline QString engineFolder()
{
    static QTemporaryDir folder;
    return folder.path();
}
