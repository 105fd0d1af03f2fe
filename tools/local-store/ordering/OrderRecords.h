#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include "ordering/Orders.h"

class Shelf;

// The orders as the replies carry them: the items of the order lists, the bought items of the review
// lists, and the lines, amounts and address of /order/detail. Prices are texts with two decimals,
// times milliseconds since 1970, pictures full addresses on this store.
class OrderRecords {
public:
    // The order states the client names (`orderType`).
    static constexpr int kAwaitingPayment = 0;
    static constexpr int kAwaitingReceipt = 1;
    static constexpr int kAwaitingReview = 2;
    static constexpr int kCompleted = 3;
    static constexpr int kAfterSale = 4;
    static constexpr int kRefunded = 5;
    static constexpr int kCancelled = 6;
    static constexpr int kOffShelf = 67;

    explicit OrderRecords(const Shelf &shelf);

    int orderType(const Orders::Order &order) const;
    // One order of the all-orders, awaiting-payment and invalid lists.
    QJsonObject listItem(const Orders::Order &order, const QString &origin) const;
    // One order of the awaiting-receipt list: the goods total and the parcel.
    QJsonObject awaitingReceiptItem(const Orders::Order &order, const QString &origin) const;
    // The bought items of an order in the review lists: those not reviewed yet, or those reviewed with
    // the stars their review gave (`levels` by line id).
    QJsonArray reviewItems(const Orders::Order &order, const QString &origin, bool reviewed,
                           const QHash<qint64, int> &levels) const;
    // The fields of the /order/detail reply.
    QJsonObject detail(const Orders::Order &order, const QString &origin) const;

private:
    QJsonObject lineItem(const Orders::Order &order, const Orders::Line &line, const QString &origin) const;

    const Shelf &m_shelf;
};
