#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class RouteTable;
class Sessions;
class StateDatabase;
class StoreClock;

// The shoppers' delivery addresses (/order/address/list, add, delete, adddefault). A user has at most
// kMaxAddresses and exactly one default while they have any: the first address added becomes it, an
// address added as default (or made default) takes it over, and deleting the default hands it to the
// newest address left. The list comes default first, then newest first. A user reaches only their own
// addresses; an id that is not theirs is refused as unknown.
class AddressBook {
public:
    static constexpr int kMaxAddresses = 20;
    static constexpr int kMaxNameLength = 20;
    static constexpr int kMaxStreetLength = 50;
    static constexpr int kMaxPlaceLength = 20;

    AddressBook(StateDatabase &database, const Sessions &sessions, const StoreClock &clock);

    void createTables();
    // A few addresses for the demo account of a new state.
    void seed(qint64 demoUserId);
    void addTo(RouteTable &routes);

    // The id of the user's default address; 0 without one.
    qint64 defaultAddressId(qint64 userId) const;
    // One address of the user as the list shows it (for the order calls, which must refuse an address
    // that was deleted or is someone else's); none when the user has no such address.
    std::optional<QJsonObject> address(qint64 userId, qint64 addressId) const;

private:
    StoreReply list(const StoreRequest &request) const;
    StoreReply add(const StoreRequest &request);
    StoreReply remove(const StoreRequest &request);
    StoreReply makeDefault(const StoreRequest &request);
    // The address the request names by `addressId` among the user's; a refusal to send when none.
    std::optional<qint64> ownAddress(const StoreRequest &request, qint64 userId, StoreReply *refusal) const;
    void setDefault(qint64 userId, qint64 addressId);
    qint64 insert(qint64 userId, const QJsonObject &fields, bool isDefault);

    StateDatabase &m_database;
    const Sessions &m_sessions;
    const StoreClock &m_clock;
};
