#include "platform/foundation/ValueObject.h"

#include <algorithm>

namespace platform {
namespace {

template <typename Members, typename Key>
auto lowerBound(Members &members, const Key &key)
{
    return std::lower_bound(
        members.begin(), members.end(), key,
        [](const ValueObject::value_type &member, const Key &k) { return member.first < k; });
}

// Up to this many members, a key is looked for member by member.
constexpr std::size_t kScannedMembers = 16;

template <typename Key>
ValueObject::const_iterator findIn(const std::vector<ValueObject::value_type> &members, const Key &key)
{
    // A record from a reply has a dozen or so members: comparing their lengths first rules out nearly
    // all of them at once, where the halving search compares whole texts all the way down.
    if (members.size() <= kScannedMembers) {
        return std::find_if(members.begin(), members.end(), [&key](const ValueObject::value_type &member) {
            return member.first.size() == key.size() && member.first == key;
        });
    }
    const auto found = lowerBound(members, key);
    return found != members.end() && found->first == key ? found : members.end();
}

}  // namespace

ValueObject::ValueObject(std::initializer_list<value_type> members) : m_members(members)
{
    sortKeeping(false);
}

ValueObject ValueObject::fromMembers(std::vector<value_type> members)
{
    ValueObject object;
    object.m_members = std::move(members);
    object.sortKeeping(true);
    return object;
}

void ValueObject::sortKeeping(bool keepLast)
{
    // Replies usually come with their keys in order already (writers of JSON such as this one sort
    // them), so the common case costs one pass.
    const auto outOfOrder = [](const value_type &a, const value_type &b) { return !(a.first < b.first); };
    if (std::adjacent_find(m_members.begin(), m_members.end(), outOfOrder) == m_members.end()) return;
    std::stable_sort(m_members.begin(), m_members.end(),
                     [](const value_type &a, const value_type &b) { return a.first < b.first; });
    const auto sameKey = [](const value_type &a, const value_type &b) { return a.first == b.first; };
    if (keepLast) {
        // unique() keeps the first of each run of equal keys: the last one goes there first.
        for (auto run = m_members.begin(); run != m_members.end();) {
            const auto next = std::find_if_not(
                run, m_members.end(), [&](const value_type &member) { return sameKey(member, *run); });
            std::iter_swap(run, next - 1);
            run = next;
        }
    }
    m_members.erase(std::unique(m_members.begin(), m_members.end(), sameKey), m_members.end());
}

ValueObject::const_iterator ValueObject::find(const QString &key) const { return findIn(m_members, key); }

ValueObject::const_iterator ValueObject::find(QLatin1StringView key) const { return findIn(m_members, key); }

std::pair<std::vector<ValueObject::value_type>::iterator, bool> ValueObject::place(const QString &key)
{
    const auto found = lowerBound(m_members, key);
    if (found != m_members.end() && found->first == key) return {found, false};
    return {m_members.insert(found, {key, Value()}), true};
}

Value &ValueObject::operator[](const QString &key) { return place(key).first->second; }

std::pair<ValueObject::const_iterator, bool> ValueObject::emplace(const QString &key, Value value)
{
    const auto [member, added] = place(key);
    if (added) member->second = std::move(value);
    return {member, added};
}

std::pair<ValueObject::const_iterator, bool> ValueObject::insert_or_assign(const QString &key, Value value)
{
    const auto [member, added] = place(key);
    member->second = std::move(value);
    return {member, added};
}

ValueObject::size_type ValueObject::erase(const QString &key)
{
    const auto found = lowerBound(m_members, key);
    if (found == m_members.end() || found->first != key) return 0;
    m_members.erase(found);
    return 1;
}

}  // namespace platform
