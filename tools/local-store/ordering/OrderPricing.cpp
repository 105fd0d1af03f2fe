/*
 * Turns the client's array of lines into lines priced from the shelf, refusing the whole array at
 * the first malformed or unavailable entry. It also builds the quote reply from the totals
 * PriceRule gives. The client's allPrice is only parsed and kept beside each line, for the caller
 * to compare with the store's own total.
 */
#include "ordering/OrderPricing.h"

#include "platform/foundation/Money.h"

#include "catalog/ProductFacts.h"
#include "server/StoreRequest.h"

namespace {

// Gives the message for a line the shelf would not supply, naming the catalog title when the
// product is still in the catalog; None yields an empty text.
QString problemText(Shelf::Problem problem, const QString &title)
{
    switch (problem) {
        case Shelf::Problem::NoProduct:
            return QStringLiteral("商品已下架");
        case Shelf::Problem::NoSku:
            return QStringLiteral("%1的规格已不存在，请重新选择").arg(title);
        case Shelf::Problem::FlashOver:
            return QStringLiteral("%1的闪电购已结束").arg(title);
        case Shelf::Problem::None:
            break;
    }
    return {};
}

// The total the client showed for a line, as a yuan text or a JSON number; none for anything else or a
// negative amount.
std::optional<qint64> clientFenOf(const QJsonValue &yuan)
{
    // Strings go through Money's yuan-text parser, which may itself give none. Numbers below zero
    // are rejected here, and booleans, objects, arrays and null give none.
    std::optional<platform::Money> money;
    if (yuan.isString()) money = platform::Money::ofYuanText(yuan.toString());
    if (yuan.isDouble() && yuan.toDouble() >= 0) money = platform::Money::ofYuanNumber(yuan.toDouble());
    return money ? std::optional<qint64>(money->fen()) : std::nullopt;
}

}  // namespace

OrderPricing::OrderPricing(const Shelf &shelf) : m_shelf(shelf) {}

std::optional<std::vector<OrderPricing::Line>> OrderPricing::price(const QJsonValue &body,
                                                                   bool flashFallsBack,
                                                                   Refusal *refusal) const
{
    const QJsonArray entries = body.toArray();
    // A body that is not an array reads as empty here, so it is refused together with an empty
    // array and any array of more than 50 lines.
    if (entries.isEmpty() || entries.size() > kMaxLines) {
        *refusal = {Shelf::Problem::None, QStringLiteral("请选择要购买的商品")};
        return std::nullopt;
    }
    std::vector<Line> lines;
    for (const QJsonValue &entry : entries) {
        const QJsonObject line = entry.toObject();
        const std::optional<qint64> productId =
            StoreRequest::integerOf(line.value(QLatin1String("productId")));
        const std::optional<qint64> count = StoreRequest::integerOf(line.value(QLatin1String("count")));
        // Both fields must read as integers, and the count must lie in 1..999; the upper bound
        // also keeps the int conversion below in range.
        if (!productId || !count || *count < 1 || *count > kMaxCount) {
            *refusal = {Shelf::Problem::None, QStringLiteral("商品信息不完整")};
            return std::nullopt;
        }
        const QString skuProps = StoreRequest::textOf(line.value(QLatin1String("skuProps")));
        // A missing or unreadable isFlash means the normal price.
        const bool flash = StoreRequest::integerOf(line.value(QLatin1String("isFlash"))).value_or(0) != 0;
        Shelf::Problem problem = Shelf::Problem::None;
        std::optional<Shelf::Item> item = m_shelf.item(*productId, skuProps, flash, &problem);
        // Only the flash-over problem falls back, retrying the same SKU without the flash price; a
        // missing product or SKU is refused in both modes.
        if (!item && problem == Shelf::Problem::FlashOver && flashFallsBack)
            item = m_shelf.item(*productId, skuProps, false, &problem);
        if (!item) {
            // The title comes from the catalog because the shelf gave no item, and a product gone
            // from the catalog gets an empty title.
            const Catalog::Product *product = m_shelf.catalogProduct(*productId);
            *refusal = {problem, problemText(problem, product ? product->title : QString())};
            return std::nullopt;
        }
        const QJsonValue clientTotal = line.value(QLatin1String("allPrice"));
        // There are three cases: no allPrice leaves both fields unset, so no comparison happens; a
        // readable one sets clientTotalFen; any other value sets the unreadable flag.
        const std::optional<qint64> clientTotalFen =
            clientTotal.isUndefined() ? std::nullopt : clientFenOf(clientTotal);
        lines.push_back({*item, int(*count), clientTotalFen, !clientTotal.isUndefined() && !clientTotalFen});
    }
    return lines;
}

PriceRule::Totals OrderPricing::totals(const std::vector<Line> &lines)
{
    std::vector<PriceRule::Line> priced;
    for (const Line &line : lines) priced.push_back(line.priced());
    return PriceRule::totals(priced);
}

QJsonObject OrderPricing::pricingReply(const std::vector<Line> &lines)
{
    // The add-on discount is one amount for the whole purchase. Every add-on line repeats it along
    // with the threshold, while other lines, and all lines when there is no discount, get empty
    // texts and plusType 0.
    const PriceRule::Totals totals = OrderPricing::totals(lines);
    const qint64 discount = totals.discountFen;
    QJsonArray result;
    for (const Line &line : lines) {
        const bool offer = discount > 0 && line.item.addOn;
        result.append(QJsonObject{
            {QStringLiteral("allPrice"), platform::Money::ofFen(line.totalFen()).yuan()},
            {QStringLiteral("postPrice"), platform::Money::ofFen(line.item.postFen).yuan()},
            {QStringLiteral("plusType"), offer ? 1 : 0},
            {QStringLiteral("plusAllPrice"),
             offer ? platform::Money::ofFen(ProductFacts::kAddOnThresholdFen).yuan() : QString()},
            {QStringLiteral("plusPrice"), offer ? platform::Money::ofFen(discount).yuan() : QString()},
            {QStringLiteral("plusTitle"), offer ? ProductFacts::addOnTitle() : QString()},
            {QStringLiteral("plusDesc"), offer ? ProductFacts::addOnDescription() : QString()}});
    }
    // orderAllprice is the amount to pay after the discount, taken from PriceRule's payFen.
    return {{QStringLiteral("result"), result},
            {QStringLiteral("orderAllprice"), platform::Money::ofFen(totals.payFen()).yuan()},
            {QStringLiteral("orderPlusPrice"), platform::Money::ofFen(discount).yuan()},
            {QStringLiteral("plusType"), discount > 0 ? 1 : 0},
            {QStringLiteral("plusDesc"), discount > 0 ? ProductFacts::addOnDescription() : QString()}};
}
