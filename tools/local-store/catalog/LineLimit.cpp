/*
 * Works out how many pieces of a SKU a cart or order line may hold, starting from what the shopper
 * already bought in the running flash sale (copied from the Standing at construction) and from the
 * flash pieces of lines counted so far. room() narrows Goods::limit by the allotment and
 * per-shopper limit that earlier lines used up, status() weighs a line against that room, and
 * reason() names whichever bound set it. Lines must be judged and then count()ed one after
 * another, so that each later flash line of the same product sees the smaller room.
 */
#include "catalog/LineLimit.h"

#include <algorithm>

LineLimit::LineLimit(const Offers::Standing &standing) : m_bought(standing.flashBought) {}

qint64 LineLimit::counted(qint64 productId) const
{
    const auto found = m_counted.find(productId);
    // A product with no flash line counted yet counts as 0.
    return found == m_counted.end() ? 0 : found->second;
}

qint64 LineLimit::stockRoom(const Offers::Goods &goods, bool flash) const
{
    if (!flash) return goods.stock;
    // The allotment left is reduced by the flash pieces already counted for the product: 10 left
    // with 4 counted gives 6, even when the SKU itself still has 20.
    return std::min<qint64>(goods.stock, goods.flashLeft - counted(goods.item->productId));
}

qint64 LineLimit::shopperRoom(const Offers::Goods &goods) const
{
    const qint64 productId = goods.item->productId;
    const auto bought = m_bought.find(productId);
    // Limit per shopper, less what was bought earlier in the sale and what is counted now: limit
    // 5, bought 2, counted 1 leaves 2; this goes below 0 once purchases pass the limit.
    return goods.flashItem->flashPerShopper - (bought == m_bought.end() ? 0 : bought->second) -
           counted(productId);
}

int LineLimit::room(const Offers::Goods &goods, bool flash) const
{
    // What a line may hold alone, less what the lines counted so far and earlier purchases took.
    qint64 room = goods.limit(flash);
    // Goods::limit already caps at kLineLimit, SKU stock, allotment and the per-shopper limit;
    // this step only takes off what earlier purchases and counted lines used.
    if (flash && room > 0) room = std::min({room, stockRoom(goods, true), shopperRoom(goods)});
    // Clamped because stockRoom and shopperRoom may be negative.
    return int(std::max<qint64>(room, 0));
}

Offers::Status LineLimit::status(const Offers::Goods &goods, bool flash, qint64 pieces) const
{
    const Offers::Status status = goods.status(flash);
    // Off-shelf and sold-out goods report that status whatever the number of pieces.
    if (status != Offers::Valid) return status;
    return pieces > room(goods, flash) ? Offers::OverLimit : Offers::Valid;
}

QString LineLimit::reason(const Offers::Goods &goods, bool flash) const
{
    if (!goods.onShelf()) return QStringLiteral("商品已下架或规格已变更");
    if (flash && !goods.inFlashSale()) return QStringLiteral("闪电购已结束");
    const int room = this->room(goods, flash);
    // When the per-shopper limit alone accounts for the room (ties with stock included), the reply
    // names that limit.
    if (flash && std::max<qint64>(shopperRoom(goods), 0) == room) {
        const int perShopper = goods.flashItem->flashPerShopper;
        const QString limit = QStringLiteral("闪购商品每人限购%1件").arg(perShopper);
        if (room == perShopper) return limit;
        return room > 0 ? limit + QStringLiteral("，此规格最多可购买%1件").arg(room)
                        : limit + QStringLiteral("，您已达到限购数量");
    }
    // Otherwise the stock or allotment set the room; failing both, the cap of kLineLimit per line
    // did.
    if (std::max<qint64>(stockRoom(goods, flash), 0) == room)
        return room > 0 ? QStringLiteral("库存不足，最多可购买%1件").arg(room) : QStringLiteral("商品已售罄");
    return QStringLiteral("每种商品最多可购买%1件").arg(Offers::kLineLimit);
}

void LineLimit::count(const Offers::Goods &goods, bool flash, qint64 pieces)
{
    // A flash line of goods the sale no longer lists is not counted, since no flash room applies
    // to it.
    if (flash && goods.inFlashSale()) m_counted[goods.item->productId] += pieces;
}
