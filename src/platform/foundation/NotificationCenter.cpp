/*
 * Keeps every observer as a shared entry in one list. Adding an observer first prunes entries
 * whose owner has expired. Removing marks the entry and drops it from the list. post copies the
 * matching entries before calling any handler, so handlers can change the list meanwhile, and the
 * removed mark and the owner lock let it skip entries that died during the post.
 */
#include "platform/foundation/NotificationCenter.h"

#include <algorithm>

namespace platform {

NotificationCenter &NotificationCenter::defaultCenter()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(std::weak_ptr<const void> owner, const QString &name, Handler handler)
{
    // The raw address is taken while the owner is known to be alive, so removeObserver can still
    // match it by address after the weak pointer has expired.
    const auto alive = owner.lock();
    if (!alive) return;
    removeWhere([](const Entry &entry) { return entry.owner.expired(); });
    m_entries.push_back(
        std::make_shared<Entry>(Entry{std::move(owner), alive.get(), name, std::move(handler)}));
}

void NotificationCenter::removeObserver(const void *owner)
{
    removeWhere([owner](const Entry &entry) { return entry.ownerKey == owner; });
}

void NotificationCenter::removeObserver(const void *owner, const QString &name)
{
    removeWhere([owner, &name](const Entry &entry) { return entry.ownerKey == owner && entry.name == name; });
}

void NotificationCenter::removeWhere(const std::function<bool(const Entry &)> &matches)
{
    // Entries leave the list at once but are only marked, since a post in progress may hold them.
    std::erase_if(m_entries, [&matches](const std::shared_ptr<Entry> &entry) {
        if (matches(*entry)) entry->removed = true;
        return entry->removed;
    });
}

void NotificationCenter::post(const QString &name, const Value &object)
{
    std::vector<std::shared_ptr<Entry>> observers;
    std::copy_if(m_entries.begin(), m_entries.end(), std::back_inserter(observers),
                 [&name](const std::shared_ptr<Entry> &entry) { return entry->name == name; });
    const Notification notification{name, object};
    for (const auto &entry : observers) {
        const auto owner = entry->owner.lock();
        if (entry->removed || !owner) continue;
        entry->handler(notification);  // `observers` keeps the entry alive even if it is removed meanwhile
    }
}

}  // namespace platform
