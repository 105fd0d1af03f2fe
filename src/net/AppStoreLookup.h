#pragma once

#include <QString>

#include <functional>
#include <optional>

// The app store's record of this client.
class AppStoreLookup {
public:
    // Asks the store which version of this client it publishes. `done` gets the version text, or
    // nothing when there is no answer or none with a version text. Main thread; `done` runs there too.
    static void publishedVersion(std::function<void(std::optional<QString> version)> done);
};
