/*
 * Builds purchase lines from a product record or from an earlier order's line, and works out their
 * amounts in exact fen. Each amount or postage reader uses the store's answer in `priced` once it
 * is set, and otherwise falls back to the line's own price, count and postage text. total() goes
 * through addGoods, so an overflow at any step gives no amount rather than a wrapped one.
 */
#include "ui/shared/records/PurchaseLine.h"

#include "ui/shared/records/RPIndentDetailsEntity.h"
#include "ui/shared/records/RPProductDetailEntity.h"
#include "ui/shared/records/RecordFields.h"

using platform::Money;

namespace {

// Turns a null text into an empty one, so the keys an earlier order left out become empty texts on
// the new line instead of nulls.
QString orEmpty(const QString &text) { return text.isNull() ? QStringLiteral("") : text; }

}  // namespace

std::optional<Money> PurchaseLine::addGoods(Money sum, Money price, qint64 count)
{
    // Multiplies first, then adds, and checks each step. For example, a price of 1999 fen × count
    // 3 = 5997, plus a sum of 1000 gives 6997 fen. If either step overflows qint64, the result is
    // none.
    qint64 fen = 0;
    if (__builtin_mul_overflow(price.fen(), count, &fen) || __builtin_add_overflow(fen, sum.fen(), &fen))
        return std::nullopt;
    return Money::ofFen(fen);
}

std::optional<Money> PurchaseLine::total() const
{
    // A line without a unit price has no total, even when its postage is known.
    if (!price) return std::nullopt;
    return addGoods(recordfields::amount(platform::Value(postPrice)), *price, count);
}

std::optional<Money> PurchaseLine::amount() const
{
    if (priced) return priced->allPrice.value;
    return total();
}

Money PurchaseLine::postage() const
{
    return priced ? priced->postPrice.value : recordfields::amount(platform::Value(postPrice));
}

QString PurchaseLine::amountText() const
{
    if (priced) return priced->allPrice.text;
    const std::optional<Money> sum = total();
    return sum ? sum->yuan() : QStringLiteral("");
}

QString PurchaseLine::postageText() const { return priced ? priced->postPrice.text : postPrice; }

std::optional<Money> PurchaseLine::priceOf(const QString &text)
{
    if (text.isNull()) return std::nullopt;
    return recordfields::amount(platform::Value(text));
}

PurchaseLine PurchaseLine::ofProduct(const RPProductDetailEntity &product)
{
    PurchaseLine line;
    line.productId = product.productId;
    line.imageUrl = product.imageUrl;
    line.title = product.title;
    line.vendorId = product.vendorId;
    line.isBackapp = product.isBackapp;
    line.postPrice = product.postPrice;
    // A flash-sale product is priced at its flash price. A null price text leaves the price as
    // none rather than zero.
    line.price = priceOf(product.isFlash ? product.flashPrice : product.marketPrice);
    line.isFlash = product.isFlash;
    return line;
}

PurchaseLine PurchaseLine::ofOrderLine(const RPIndentDetailsEntity &line)
{
    PurchaseLine bought;
    bought.productId = orEmpty(line.productId);
    bought.skuProps = orEmpty(line.skuProps);
    bought.skuDesc = orEmpty(line.skuDesc);
    bought.count = platform::Value(line.count).intValue();
    // The cart keeps the price of one; the line's amount is that price times the count.
    bought.price = Money::ofFen(line.market);
    bought.isFlash = line.isFlash;
    // The order keeps postage in whole fen. Writing it back as yuan text gives it the same form as
    // the postage text a product line carries.
    bought.postPrice = Money::ofFen(line.postPrice).yuan();
    bought.vendorId = orEmpty(line.vendorId);
    bought.title = orEmpty(line.title);
    bought.imageUrl = orEmpty(line.imageUrl);
    bought.isBackapp = orEmpty(line.isBackapp);
    return bought;
}
