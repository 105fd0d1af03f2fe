/*
 * Counts at or above kOverflow show "..."; smaller counts keep their own text.
 */
#include "ui/shared/BadgeText.h"

QString BadgeText::of(const platform::Value &count)
{
    return count.intValue() >= kOverflow ? QStringLiteral("...") : count.text();
}
