#include "catalog/PriceRule.h"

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
    totals.discountFen =
        addOnGoodsFen >= ProductFacts::kAddOnThresholdFen ? ProductFacts::kAddOnDiscountFen : 0;
    return totals;
}
