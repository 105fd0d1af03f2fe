/*
 * Builds the parcel trace shown for a shipped order, and the parcel code and carrier name given
 * when it ships. entries works only from the order's shippedAt, receivedAt, first line's vendor
 * and address, plus the current time, so each call rebuilds the trace and nothing is stored. Six
 * fixed steps sit at hour offsets after shipping. A step shows once its time has come and, after
 * receipt, only if it came before receipt. The receipt entry comes first and the steps follow in
 * reverse, so the array reads newest first.
 */
#include "ordering/ParcelTrace.h"

#include <QDateTime>
#include <QJsonObject>
#include <QStringList>

namespace parcelTrace {
namespace {

constexpr qint64 kHourMs = 3600 * 1000;

const QStringList &warehouses()
{
    // Built once. entries picks one of these by vendor id, so each vendor always ships from the
    // same city.
    static const QStringList cities{QStringLiteral("广州"), QStringLiteral("义乌"), QStringLiteral("苏州"),
                                    QStringLiteral("上海"), QStringLiteral("厦门")};
    return cities;
}

QJsonObject entry(qint64 atMs, const QString &location, const QString &context)
{
    // The time is formatted in local time. "message" is always empty.
    return {{QStringLiteral("time"),
             QDateTime::fromMSecsSinceEpoch(atMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
            {QStringLiteral("location"), location},
            {QStringLiteral("context"), context},
            {QStringLiteral("message"), QString()}};
}

}  // namespace

QString carrierName() { return QStringLiteral("顺丰速运"); }

QString newParcelCode(qint64 orderId, qint64 nowMs)
{
    // "SF", then the last five digits of the current second, then the order id zero-padded to
    // eight digits. For example, nowMs 1234567890123 and order 42 give "SF6789000000042". A longer
    // id just widens the code.
    return QStringLiteral("SF%1%2")
        .arg(nowMs / 1000 % 100000, 5, 10, QLatin1Char('0'))
        .arg(orderId, 8, 10, QLatin1Char('0'));
}

QJsonArray entries(const Orders::Order &order, qint64 nowMs)
{
    // Vendor id modulo the five cities, so vendor 7 ships from the third city. An order with no
    // lines uses the first.
    const QString from =
        warehouses()[order.lines.empty() ? 0 : order.lines.front().vendorId % warehouses().size()];
    QString to = order.address.city;
    // Drops every "市" in the city name, not just a trailing one.
    to.remove(QStringLiteral("市"));
    const struct {
        qint64 afterHours;
        QString location;
        QString context;
    } steps[] = {
        {0, from, QStringLiteral("【%1】%2 已揽收，快件正在发往%1转运中心").arg(from, order.carrier)},
        {3, from, QStringLiteral("快件已到达【%1转运中心】").arg(from)},
        {8, from, QStringLiteral("快件已从【%1转运中心】发出，正在发往【%2转运中心】").arg(from, to)},
        {20, to, QStringLiteral("快件已到达【%1转运中心】").arg(to)},
        {26, to, QStringLiteral("快件已到达【%1%2营业点】").arg(to, order.address.district)},
        {30, to, QStringLiteral("快件正在派送中，派送员：王师傅，电话：13800006021")},
    };
    QJsonArray trace;
    if (order.receivedAt > 0)
        trace.append(entry(
            order.receivedAt, to,
            QStringLiteral("快件已签收，签收人：本人。感谢使用%1，期待再次为您服务").arg(order.carrier)));
    // The steps are walked last to first so they follow the receipt entry newest first.
    for (auto step = std::rbegin(steps); step != std::rend(steps); ++step) {
        const qint64 at = order.shippedAt + step->afterHours * kHourMs;
        // Worked example: with now at shipped + 10h and no receipt, the steps at 8, 3 and 0 hours
        // show. With receipt at shipped + 22h, the steps at 26 and 30 hours never show, however
        // late now is.
        if (at <= nowMs && (order.receivedAt == 0 || at <= order.receivedAt))
            trace.append(entry(at, step->location, step->context));
    }
    return trace;
}

}  // namespace parcelTrace
