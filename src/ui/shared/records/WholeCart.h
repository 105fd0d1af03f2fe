#pragma once

#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

#include "platform/foundation/Value.h"

#include "ui/shared/records/RPNetWorkShopCarEntity.h"
#include "ui/shared/records/RPProductDetailEntity.h"

// The whole cart, as every successful answer of the cart host but add's holds it: its lines in the
// answer's order and its totals. The cart screen's model keeps them; the cart badge keeps its counts.
struct WholeCart {
    using Line = std::shared_ptr<RPProductDetailEntity>;
    using Lines = std::vector<Line>;

    // What the cart badge keeps of a cart with lines.
    struct Counts {
        qint64 goods = 0;         // the totals' productCounts
        qint64 buyableLines = 0;  // the lines on sale, ordinary and add-on
        qint64 lines = 0;         // all lines, those that can no longer be bought too
    };

    Lines lines;  // the answer's objects, each a line; anything else in its list is none
    std::shared_ptr<RPNetWorkShopCarEntity> totals;

    // The cart of a successful answer (the whole reply); none for an empty cart, whose `result` is no
    // list or an empty one.
    static std::optional<WholeCart> read(const platform::Value &answer);
    // Whether a line can be bought: its status says it is on sale.
    static bool onSale(const RPProductDetailEntity &line);

    Counts counts() const;
};
