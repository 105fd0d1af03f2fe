#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "ordering/Orders.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class RouteTable;
class Sessions;
class Shelf;
class StateDatabase;
class StoreClock;
class StoreSettings;

// Payments of orders, in the state.
//
// /order/paypre prepares the payment of a shopper's unpaid orders (`orderId` of the first entry, ids joined
// by ":", each once, or else `orderSn`) and answers the `charge` for the payment aggregator: its `id`,
// `channel`, `order_no` (the first order's number, which is unique and fits the aggregator's 20 characters)
// and `amount` in fen, which is what the store priced the orders at, whatever the client's `amount` says (a
// different one is logged). Before it charges it checks the orders against what it sells now: -802 when a
// line was bought at the flash price and the sale is over; -88 when the store no longer sells a line's
// product or SKU; -801 when a line's price has changed since the order was made (the order then takes the new
// price, which the next attempt charges).
//
// The payment aggregator's server: the client's payment stand-in tells it each result the way a provider's
// notice would, POST /payment-aggregator/pay with `charge`, `order_no`, `channel`, `amount`, `result` and
// `sign`, the notice's signature under the key the store shares with the aggregator (noticeSignature). The
// store takes only a notice whose signature holds and whose charge, amount, channel and order number are what
// it issued; it records the first and answers the result that stands: the one given, unless
// /_store/pay/outcome has chosen another for the payments to come. A successful charge marks its orders paid.
// Money taken for orders that another charge paid, that can no longer be paid, or for another sum than they
// now cost (priced anew since: a price changed, or their purchase lost an order and shares its add-on
// discount otherwise), is recorded as taken and due back to the shopper; the answer then tells how the orders
// stand ("success" when they are paid, else "fail"). A charge is settled once, and a later notice of it gets
// the result that stands and records nothing. GET /_store/payments lists what was recorded, oldest first,
// each payment with `refund` true when its money is due back.
class PaymentRoutes {
public:
    // Where the aggregator's notices come, beside the store's own calls.
    static constexpr auto kNoticePath = "/payment-aggregator/pay";

    PaymentRoutes(StateDatabase &database, Orders &orders, const Shelf &shelf, const Sessions &sessions,
                  StoreSettings &settings, const StoreClock &clock, QString aggregatorKey);

    void createTables();
    void addTo(RouteTable &routes);

    // The signature of a notice: HMAC-SHA-256 under `key`, in hexadecimal digits, of its fields in the
    // order of their names, "amount=<fen>&channel=<c>&charge=<id>&order_no=<n>&result=<r>".
    static QString noticeSignature(const QString &key, const QString &charge, const QString &orderNo,
                                   const QString &channel, qint64 amount, const QString &result);

private:
    StoreReply prepare(const StoreRequest &request);
    StoreReply pay(const StoreRequest &request);
    StoreReply chooseOutcome(const StoreRequest &request);
    StoreReply payments() const;

    // The shopper's unpaid orders the first entry names; none with *refusal.
    std::optional<std::vector<Orders::Order>> ordersToPay(const StoreRequest &first, qint64 userId,
                                                          StoreReply *refusal);
    // Why an unpaid order cannot be charged as it stands; re-prices it when its prices changed.
    std::optional<StoreReply> unchargeable(Orders::Order &order);
    // The orders a charge pays, in turn; none for one that is gone.
    std::vector<std::optional<Orders::Order>> chargedOrders(const QString &chargeId);
    // Marks the charge's orders paid; false, changing nothing, when one of them awaits payment no more
    // or `amount` is not what they cost, each once.
    bool settle(const QString &chargeId, qint64 amount, const QString &channel);
    // Whether every order of the charge has been paid (by this charge or another).
    bool allPaid(const QString &chargeId);

    StateDatabase &m_database;
    Orders &m_orders;
    const Shelf &m_shelf;
    const Sessions &m_sessions;
    StoreSettings &m_settings;
    const StoreClock &m_clock;
    const QString m_aggregatorKey;
};
