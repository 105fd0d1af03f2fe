#pragma once

#include <QString>

#include <optional>

// Remembers the build version between launches, so the promotion call goes out once per installed build.
class NSUserDefaultsExtension {
public:
    // Writes versionFromInfoPlist() under `VersionInSandBox` and the store to disk.
    static void saveCurrentVersion();
    // The build version the last launch saved, if any.
    static std::optional<QString> versionFromSandBox();
    // The build version of this client (not its short version).
    static QString versionFromInfoPlist();
};
