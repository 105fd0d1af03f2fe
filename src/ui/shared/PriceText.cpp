#include "ui/shared/PriceText.h"

#include "ui/shared/Fen.h"

namespace pricetext {

QString yuan(qint64 fen) { return QStringLiteral("￥") + fen::toYuan(fen); }

}  // namespace pricetext
