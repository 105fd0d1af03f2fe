#pragma once

#include "platform/foundation/Value.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace platform {

struct Notification {
    QString name;
    Value object;  // the posted object; usually a text such as a tab index
};

// Named broadcasts between screens that do not know each other. An observer is tied to an owner
// and is removed with it: once the owner is gone its handler is never called again.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification &)>;

    static NotificationCenter &defaultCenter();

    void addObserver(std::weak_ptr<const void> owner, const QString &name, Handler handler);
    void removeObserver(const void *owner);  // every observation of that owner
    void removeObserver(const void *owner, const QString &name);
    // Calls the live observers of `name` synchronously, in the order they were added.
    void post(const QString &name, const Value &object = Value());

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        const void *ownerKey;
        QString name;
        Handler handler;
    };
    std::vector<Entry> m_entries;
};

}  // namespace platform
