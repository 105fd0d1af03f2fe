#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

class StateDatabase;
class StoreClock;

// The shoppers' delivery addresses, in the state (AddressRoutes answers their calls). A user has at
// most kMaxAddresses and exactly one default while they have any: the first address added becomes it,
// an address added as default (or made default) takes it over, and deleting the default hands it to
// the newest address left. A user reaches only their own addresses.
class AddressBook {
public:
    static constexpr int kMaxAddresses = 20;
    static constexpr int kMaxNameLength = 20;
    static constexpr int kMaxStreetLength = 50;
    static constexpr int kMaxPlaceLength = 20;

    AddressBook(StateDatabase &database, const StoreClock &clock);

    void createTables();
    // A few addresses for the demo account of a new state.
    void seed(qint64 demoUserId);

    // The id of the user's default address; 0 without one.
    qint64 defaultAddressId(qint64 userId) const;
    // One address of the user as the list shows it (for the order calls, which must refuse an address
    // that was deleted or is someone else's); none when the user has no such address.
    std::optional<QJsonObject> address(qint64 userId, qint64 addressId) const;
    // The user's addresses as the list shows them: the default first, then newest first.
    QJsonArray list(qint64 userId) const;
    // Keeps a new address of the user, its fields keyed as the client sends them, and returns its id;
    // none with *problem when a field does not do or the user has kMaxAddresses already. It becomes the
    // default when `asDefault` asks for it or it is the user's first.
    std::optional<qint64> add(qint64 userId, const QJsonObject &fields, bool asDefault, QString *problem);
    // Deletes one of the user's addresses; false when the user has no such address.
    bool remove(qint64 userId, qint64 addressId);
    // Makes one of the user's addresses the default; false when the user has no such address.
    bool makeDefault(qint64 userId, qint64 addressId);

private:
    void setDefault(qint64 userId, qint64 addressId);
    qint64 insert(qint64 userId, const QJsonObject &fields, bool isDefault);

    StateDatabase &m_database;
    const StoreClock &m_clock;
};
