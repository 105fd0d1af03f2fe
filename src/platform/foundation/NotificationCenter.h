#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "platform/foundation/Value.h"

namespace platform {

struct Notification {
    QString name;
    Value object;  // the posted object; usually a text such as a tab index
};

// Named broadcasts between screens that do not know each other. An observer is tied to an owner
// and is removed with it: once the owner is gone its handler is never called again, and while its
// handler runs the owner is kept alive. Main thread only.
class NotificationCenter {
public:
    using Handler = std::function<void(const Notification &)>;

    static NotificationCenter &defaultCenter();

    // An owner that is already gone adds nothing.
    void addObserver(std::weak_ptr<const void> owner, const QString &name, Handler handler);
    void removeObserver(const void *owner);  // every observation of that owner
    void removeObserver(const void *owner, const QString &name);
    // Calls the live observers of `name` synchronously, in the order they were added. A handler may
    // add or remove observers: one removed meanwhile is not called, one added meanwhile waits for the
    // next post.
    void post(const QString &name, const Value &object = Value());

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        const void *ownerKey;
        QString name;
        Handler handler;
        bool removed = false;
    };
    void removeWhere(const std::function<bool(const Entry &)> &matches);

    std::vector<std::shared_ptr<Entry>> m_entries;
};

}  // namespace platform
