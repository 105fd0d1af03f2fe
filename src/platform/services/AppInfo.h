#pragma once

namespace platform {

// The client's own name and version, defined once: the launch stores the short version, and the
// promotion call compares build versions between launches.
struct AppInfo {
    static constexpr const char *name = "ruva";
    static constexpr const char *shortVersion = "2.3.0";
    static constexpr const char *buildVersion = "230";
};

}  // namespace platform
