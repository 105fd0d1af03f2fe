#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// A count badge's text (the cart button, the personal centre's): the count as it is kept, or "..."
// from 100 on, which a badge is too small to show.
class BadgeText {
public:
    static constexpr qint64 kOverflow = 100;

    static QString of(const platform::Value &count);
};
