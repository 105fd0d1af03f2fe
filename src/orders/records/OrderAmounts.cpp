/*
 * Derives an order's amounts from its detail lines and the answer's two totals. Goods add up over
 * the lines, while the discount and the offer kind take the largest value among them, starting
 * from 0.
 */
#include "orders/records/OrderAmounts.h"

#include <algorithm>

#include "ui/shared/records/RecordFields.h"

namespace {

// With several lines the offer's text is the first one a line carries; one line speaks for itself.
QString discountTextOf(const std::vector<RPIndentDetailsEntity> &lines)
{
    // A single line, or the last of several lines none of which has text, gives the last line's
    // text, which may be empty. For lines with texts "", "A" and "B" the result is "A".
    if (lines.empty()) return QString();
    if (lines.size() > 1) {
        const auto given = std::find_if(lines.begin(), lines.end(), [](const RPIndentDetailsEntity &line) {
            return !line.plusDesc.isEmpty();
        });
        if (given != lines.end()) return given->plusDesc;
    }
    return lines.back().plusDesc;
}

}  // namespace

OrderAmounts OrderAmounts::of(const std::vector<RPIndentDetailsEntity> &lines, const platform::Value &answer)
{
    OrderAmounts amounts;
    for (const RPIndentDetailsEntity &line : lines) {
        amounts.goods += line.allPrice;
        // Because both start at 0, lines with negative values leave the discount and the kind at
        // 0.
        amounts.discount = std::max(amounts.discount, line.plusPrice);
        amounts.plusType = std::max(amounts.plusType, line.plusType);
    }
    amounts.discountText = discountTextOf(lines);
    amounts.discountTitle = lines.empty() ? QString() : lines.back().plusTitle;
    // Both totals are read from the answer, not the lines, and kept in fen. A missing total stays
    // whatever recordfields::amount makes of it.
    amounts.orderTotal = recordfields::amount(answer[QStringLiteral("orderAllprice")]).fen();
    amounts.orderPlusPrice = recordfields::amount(answer[QStringLiteral("orderPlusPrice")]).fen();
    return amounts;
}
