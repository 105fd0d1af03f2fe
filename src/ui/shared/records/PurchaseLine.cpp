#include "ui/shared/records/PurchaseLine.h"

std::optional<platform::Money> PurchaseLine::total(platform::Money price, qint64 count,
                                                   platform::Money postage)
{
    qint64 fen = 0;
    if (__builtin_mul_overflow(price.fen(), count, &fen) || __builtin_add_overflow(fen, postage.fen(), &fen))
        return std::nullopt;
    return platform::Money::ofFen(fen);
}
