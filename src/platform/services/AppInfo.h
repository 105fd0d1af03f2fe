#pragma once

#include <QString>

namespace platform {

// The client's name, and the version it runs as: the launch stores the short version, the version
// check compares it with the app store's and the promotion call compares build versions between
// launches. It is this build's version unless set otherwise (a client that runs as another version).
struct AppInfo {
    static constexpr const char *name = "ruva";

    QString shortVersion;
    QString buildVersion;

    // This build's own version.
    static AppInfo build();
    // The version the client runs as (build() until setCurrent()).
    static const AppInfo &current();
    static void setCurrent(const AppInfo &info);
};

}  // namespace platform
