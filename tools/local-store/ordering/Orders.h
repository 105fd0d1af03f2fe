#pragma once

#include <QString>

#include <map>
#include <optional>
#include <vector>

#include "catalog/PriceRule.h"
#include "state/StateDatabase.h"

class Stock;
class StoreClock;
class StoreSettings;

// The shoppers' orders in the state: each with its lines (priced by the store when it was made), the
// delivery address as it was then, its amounts in fen, its payment and parcel, and where it stands:
//
//   awaiting payment ──pay──> paid ──ship──> shipped ──receive──> received ──review all──> reviewed
//        │   └── the payment deadline passes ──> expired
//        └── cancel ──> cancelled
//   refunded: every line's after-sale claim ended in a refund.
//
// An unpaid order holds its stock; cancelled and expired orders give it back. The deadline runs on
// the store's clock and is enforced whenever orders are read. Deleted orders are hidden from the
// shopper but kept (claims and reviews point at them).
//
// The orders made together from one purchase (one per vendor) share the purchase's add-on discount
// (PriceRule::shares), each order carrying its own share. When one of them lapses unpaid, or an unpaid
// one is priced anew, the unpaid orders that stand share the discount again as the offer gives it to
// what the purchase still holds; an order once paid keeps what it was charged.
class Orders {
public:
    enum class State { AwaitingPayment = 0, Paid, Shipped, Received, Reviewed, Cancelled, Expired, Refunded };
    // The shopper's lists.
    enum class List { All, AwaitingPayment, Invalid, AwaitingReceipt, AwaitingReview, Reviewed };

    static constexpr qint64 kDefaultPayWindowSeconds = 30 * 60;
    // How much of the end of an order's number the client shows as its 订单号.
    static constexpr int kShownNumberLength = 12;
    // An order's number is the time it was made to the second (12 digits) and its id in this many.
    static constexpr int kIdDigits = 8;
    // How many characters of an order's number a payment carries (an order's number has no more).
    static constexpr int kPaymentNumberLength = 20;

    struct Line {
        qint64 id = 0;
        qint64 productId = 0;
        QString skuProps;
        QString skuDesc;
        QString title;
        QString picture;  // a picture of the store's PictureShop
        int count = 0;
        qint64 unitFen = 0;  // the price paid for one
        qint64 postFen = 0;  // the line's freight
        bool flash = false;
        qint64 vendorId = 0;
        bool backapp = false;  // after-sale service may be asked for
        bool reviewed = false;
        bool addOn = false;  // its goods count towards the add-on offer

        qint64 goodsFen() const { return unitFen * count; }
        // A short stable key of the bought variant, as the client sends it back.
        QString skuHash() const;
    };
    struct Address {
        QString addressId;
        QString userName;
        QString mobilephone;
        QString province;
        QString city;
        QString district;
        QString street;
    };
    struct Order {
        qint64 id = 0;
        qint64 userId = 0;
        QString orderSn;
        State state = State::AwaitingPayment;
        qint64 createdAt = 0;  // ms since 1970, like every time below
        qint64 updatedAt = 0;
        qint64 payDeadline = 0;
        qint64 shippedAt = 0;
        qint64 receivedAt = 0;
        QString payChannel;  // "alipay", "wx" or "upacp" once paid
        qint64 plusFen = 0;  // its share of its purchase's add-on discount
        QString plusTitle;
        QString plusDesc;
        QString description;  // the shopper's note
        QString deviceId;
        Address address;
        QString parcelCode;
        QString carrier;
        int openClaims = 0;
        qint64 purchaseId = 0;  // the id of the first order of its purchase
        std::vector<Line> lines;

        // Its lines priced by the rule they were priced by, less its share of the add-on offer (the
        // offer is reckoned over the whole purchase).
        PriceRule::Totals totals() const;
        qint64 goodsFen() const { return totals().goodsFen; }
        qint64 postFen() const { return totals().postFen; }
        qint64 addOnGoodsFen() const;
        // What the order costs; once it is paid, what it was charged for it.
        qint64 payFen() const { return totals().payFen(); }
        // The line of that product and variant, or of that id; null when the order has none.
        const Line *line(qint64 productId, const QString &skuHash) const;
        const Line *line(qint64 lineId) const;
        bool holdsStock() const { return state == State::AwaitingPayment; }
    };

    Orders(StateDatabase &database, const StoreClock &clock, Stock &stock, StoreSettings &settings);

    void createTables();

    qint64 payWindowSeconds() const;
    void setPayWindowSeconds(qint64 seconds);

    // Keeps the orders of one purchase, made of their fields and lines, giving each its id, number and
    // share of the add-on discount; returns them.
    std::vector<Order> addPurchase(std::vector<Order> orders);
    // The user's order (not deleted); none for another user's.
    std::optional<Order> find(qint64 userId, qint64 orderId);
    // The user's order (not deleted) of that number.
    std::optional<Order> findBySn(qint64 userId, const QString &orderSn);
    // Any order, for the store's staff.
    std::optional<Order> byId(qint64 orderId);
    // Any order, by its number or as much of its end as the client shows (kShownNumberLength
    // characters, which hold the whole id); none for a shorter text.
    std::optional<Order> byNumber(const QString &number);
    // How many of each product the user has bought at the flash price since `sinceMs`, in orders that
    // did not lapse unpaid. It only reads, so a cart may ask on a full disk.
    std::map<qint64, int> flashBought(qint64 userId, qint64 sinceMs) const;
    // `size` orders of a list from `offset` on, newest first.
    std::vector<Order> page(qint64 userId, List list, qint64 offset, qint64 size);
    qint64 count(qint64 userId, List list);

    // Moves the order to `state` (giving back its stock and sharing its purchase's discount again when
    // it lapses unpaid).
    void setState(Order &order, State state);
    void setPaid(Order &order, const QString &channel);
    void setShipped(Order &order, const QString &parcelCode, const QString &carrier);
    void setReceived(Order &order);
    void setDeleted(const Order &order);
    void setReviewed(Order &order, qint64 lineId);
    void changeOpenClaims(Order &order, int by);
    // Writes the order's line prices as they now stand in `order`, and shares its purchase's discount
    // again over them: `order` gets its new share.
    void savePrices(Order &order);

    // The idempotency keys of creation: the reply a key got, so a repeated key gets the same orders.
    std::optional<QString> purchaseOf(qint64 userId, const QString &requestId);
    void rememberPurchase(qint64 userId, const QString &requestId, const QString &orderIds);

    // Expires every unpaid order whose deadline has passed; with `now`, every unpaid order at once.
    // Returns how many expired.
    int expireDue(bool now = false);

private:
    std::optional<Order> one(const QString &where, const QVariantList &parameters);
    std::vector<Order> orders(const QString &where, const QVariantList &parameters);
    Order orderFrom(const StateDatabase::Row &row);
    Order add(Order order);
    // Gives the unpaid orders of the purchase their shares of its discount as the orders that stand
    // now hold it.
    void shareDiscount(qint64 purchaseId);
    void setShare(Order &order, qint64 shareFen);
    void giveBackStock(const Order &order);
    void touch(Order &order);

    StateDatabase &m_database;
    const StoreClock &m_clock;
    Stock &m_stock;
    StoreSettings &m_settings;
};
