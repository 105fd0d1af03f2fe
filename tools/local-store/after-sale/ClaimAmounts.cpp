/*
 * Prices a claim on part or all of an order line from what the order was charged, splitting the
 * order's reduction over its lines by their goods.
 */
#include "after-sale/ClaimAmounts.h"

namespace {

// The line's share of what the order took off its lines' goods and postage (the add-on offer).
qint64 reductionShare(const Orders::Order &order, const Orders::Line &line)
{
    qint64 goods = 0;
    qint64 listed = 0;
    for (const Orders::Line &each : order.lines) {
        goods += each.goodsFen();
        listed += each.goodsFen() + each.postFen;
    }
    const qint64 reduction = listed - order.payFen();
    const auto proRata = [&](const Orders::Line &each) {
        return goods > 0 ? reduction * each.goodsFen() / goods : 0;
    };
    // E.g. goods 300 and 700 fen, no postage, pay 990: the reduction is 10, the first line takes
    // 10*300/1000 = 3 and the last 10 - 3 = 7.
    if (line.id != order.lines.back().id) return proRata(line);
    qint64 others = 0;
    for (const Orders::Line &each : order.lines) {
        if (each.id != line.id) others += proRata(each);
    }
    return reduction - others;
}

}  // namespace

ClaimAmounts ClaimAmounts::of(const Orders::Order &order, const Orders::Line &line, int count)
{
    const qint64 lineGoods = line.goodsFen() - reductionShare(order, line);
    if (count == line.count) return {lineGoods, line.postFen};
    return {lineGoods * count / line.count, 0};
}
