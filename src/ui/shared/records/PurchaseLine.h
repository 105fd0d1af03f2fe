#pragma once

#include <QtGlobal>

#include <optional>

#include "platform/foundation/Money.h"

// One line of a purchase: a product's SKU, how many, and what it costs.
struct PurchaseLine {
    // postage + price × count, in exact fen; none when the total does not fit in whole fen (a count
    // from a reply can be anything).
    static std::optional<platform::Money> total(platform::Money price, qint64 count, platform::Money postage);
};
