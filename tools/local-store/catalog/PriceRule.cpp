#include "catalog/PriceRule.h"

#include <algorithm>

#include "catalog/ProductFacts.h"

PriceRule::Totals PriceRule::totals(const std::vector<Line> &lines)
{
    Totals totals;
    qint64 addOnGoodsFen = 0;
    for (const Line &line : lines) {
        totals.goodsFen += line.goodsFen();
        totals.postFen += line.postFen;
        if (line.addOn) addOnGoodsFen += line.goodsFen();
    }
    totals.discountFen = discountFen(addOnGoodsFen);
    return totals;
}

qint64 PriceRule::discountFen(qint64 addOnGoodsFen)
{
    return addOnGoodsFen >= ProductFacts::kAddOnThresholdFen ? ProductFacts::kAddOnDiscountFen : 0;
}

std::vector<qint64> PriceRule::shares(const std::vector<Part> &parts)
{
    qint64 allGoodsFen = 0;
    qint64 keptFen = 0;
    qint64 sharingGoodsFen = 0;
    for (const Part &part : parts) {
        allGoodsFen += part.addOnGoodsFen;
        if (part.keptShareFen)
            keptFen += *part.keptShareFen;
        else
            sharingGoodsFen += part.addOnGoodsFen;
    }
    const qint64 leftFen = std::clamp(discountFen(allGoodsFen) - keptFen, qint64(0), sharingGoodsFen);
    // Each share is the rounded-down discount of the goods up to and including its part, less that of
    // the goods before it: the shares add up to the whole, and none is more than its part's goods.
    std::vector<qint64> shares;
    qint64 goodsSoFar = 0;
    qint64 givenFen = 0;
    for (const Part &part : parts) {
        if (part.keptShareFen) {
            shares.push_back(*part.keptShareFen);
            continue;
        }
        goodsSoFar += part.addOnGoodsFen;
        const qint64 upToHere = sharingGoodsFen > 0 ? leftFen * goodsSoFar / sharingGoodsFen : 0;
        shares.push_back(upToHere - givenFen);
        givenFen = upToHere;
    }
    return shares;
}
