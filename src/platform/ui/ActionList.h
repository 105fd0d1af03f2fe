#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// The actions a control or recogniser sends, in the order they were added. An action added with an
// owner runs only while that owner lives (and keeps it alive while it runs), as the phone's weakly held
// targets do; an action without an owner always runs.
template <class... Args>
class ActionList {
public:
    using Action = std::function<void(Args...)>;

    void add(const std::weak_ptr<const void> &owner, Action action)
    {
        m_entries.push_back({owner, true, std::move(action)});
    }
    void add(Action action) { m_entries.push_back({{}, false, std::move(action)}); }
    void clear() { m_entries.clear(); }

    void send(Args... args)
    {
        std::erase_if(m_entries, [](const Entry &entry) { return entry.guarded && entry.owner.expired(); });
        // A copy: an action may add actions or drop the object that sends them.
        const std::vector<Entry> entries = m_entries;
        for (const Entry &entry : entries) {
            if (!entry.guarded) {
                entry.action(args...);
            } else if (const auto owner = entry.owner.lock()) {
                entry.action(args...);
            }
        }
    }

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        bool guarded = false;
        Action action;
    };
    std::vector<Entry> m_entries;
};

}  // namespace platform
