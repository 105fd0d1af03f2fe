/*
 * Formats an amount in fen as yuan text after the yuan sign.
 */
#include "ui/shared/PriceText.h"

#include "platform/foundation/Money.h"

namespace pricetext {

QString yuan(qint64 fen) { return QStringLiteral("￥") + platform::Money::ofFen(fen).yuan(); }

}  // namespace pricetext
