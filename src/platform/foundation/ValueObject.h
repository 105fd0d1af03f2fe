#pragma once

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/foundation/Value.h"

namespace platform {

// The members of an object Value: one array of (key, value) pairs sorted by key, so that a reply's
// objects cost one allocation each instead of one per member, and read in key order as a map does.
// Lookups are binary searches; inserting and erasing move the members after the place, which is
// cheap at the sizes objects have. Iteration gives the members in key order and never lets a key be
// changed in place.
class ValueObject {
public:
    using key_type = QString;
    using mapped_type = Value;
    using value_type = std::pair<QString, Value>;
    using size_type = std::size_t;
    using const_iterator = std::vector<value_type>::const_iterator;
    using iterator = const_iterator;

    ValueObject() = default;
    // Of members with the same key, the first is kept (as a std::map made from the same list keeps it).
    ValueObject(std::initializer_list<value_type> members);
    // Of members with the same key, the last is kept, as a JSON text means it.
    static ValueObject fromMembers(std::vector<value_type> members);

    const_iterator begin() const { return m_members.begin(); }
    const_iterator end() const { return m_members.end(); }
    size_type size() const { return m_members.size(); }
    bool empty() const { return m_members.empty(); }

    const_iterator find(const QString &key) const;
    const_iterator find(QLatin1StringView key) const;
    bool contains(const QString &key) const { return find(key) != end(); }
    // The member's value, added as a missing value when the key is not there.
    Value &operator[](const QString &key);

    // Adds the member unless the key is there already; true when it was added.
    std::pair<const_iterator, bool> emplace(const QString &key, Value value);
    // Adds the member or replaces the value of the one with that key; true when it was added.
    std::pair<const_iterator, bool> insert_or_assign(const QString &key, Value value);
    size_type erase(const QString &key);

    bool operator==(const ValueObject &other) const { return m_members == other.m_members; }

private:
    // Sorts the members by key, keeping of each key the first member (keepLast false) or the last.
    void sortKeeping(bool keepLast);
    // The member with `key`, added with a missing value when there is none; true when it was added.
    std::pair<std::vector<value_type>::iterator, bool> place(const QString &key);

    std::vector<value_type> m_members;
};

}  // namespace platform
