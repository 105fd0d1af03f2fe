/*
 * Saves this build's version in the user defaults and reads it back, so a launch can compare the
 * saved version with the running build.
 */
#include "net/NSUserDefaultsExtension.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/services/AppInfo.h"

namespace {
const QString kVersionInSandBox = QStringLiteral("VersionInSandBox");
}

void NSUserDefaultsExtension::saveCurrentVersion()
{
    platform::UserDefaults &defaults = platform::UserDefaults::standard();
    defaults.set(kVersionInSandBox, versionFromInfoPlist());
    // Writes the store to disk at once rather than waiting for a later flush.
    defaults.synchronize();
}

std::optional<QString> NSUserDefaultsExtension::versionFromSandBox()
{
    const platform::Value saved = platform::UserDefaults::standard().value(kVersionInSandBox);
    // Only a missing entry gives nothing; a saved value of any other kind is returned as its text.
    if (saved.isMissing()) {
        return std::nullopt;
    }
    return saved.text();
}

QString NSUserDefaultsExtension::versionFromInfoPlist() { return platform::AppInfo::current().buildVersion; }
