/*
 * Builds a WholeCart from a cart answer. Each object in its `result` list becomes a line through
 * lineFrom, other items are dropped, and the totals are read from the whole answer. counts then
 * tallies the lines that are on sale.
 */
#include "ui/shared/records/WholeCart.h"

#include <algorithm>

#include "net/CartStatus.h"

using platform::Value;

namespace {

WholeCart::Line lineFrom(const Value &item)
{
    auto line = std::make_shared<RPProductDetailEntity>();
    // Set first: the fill takes the flash mark and the flash limit from it.
    line->isFlash = item["isFlash"].intValue() != 0;
    // A line without a description shows and sends none.
    Value filled = item;
    if (filled["skuDesc"].isNull()) filled.insert(QStringLiteral("skuDesc"), QString());
    line->initWithDictionary(filled);
    return line;
}

}  // namespace

std::optional<WholeCart> WholeCart::read(const Value &answer)
{
    const Value &items = answer[QStringLiteral("result")];
    // An empty list or a `result` that is not a list gives an empty cart, not an error.
    if (items.size() == 0 || !items.isArray()) return std::nullopt;
    WholeCart cart;
    for (const Value &item : items.array()) {
        if (item.isObject()) cart.lines.push_back(lineFrom(item));
    }
    cart.totals = RPNetWorkShopCarEntity::initModelWithDic(answer);
    return cart;
}

bool WholeCart::onSale(const RPProductDetailEntity &line) { return line.status == cartstatus::kOnSale; }

WholeCart::Counts WholeCart::counts() const
{
    const auto buyable =
        std::count_if(lines.begin(), lines.end(), [](const Line &line) { return onSale(*line); });
    // Reads the totals through their pointer, so call this on a cart that read produced.
    return {totals->productCounts, qint64(buyable), qint64(lines.size())};
}
