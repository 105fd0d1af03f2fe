/*
 * With a count of 99 the badge shows "99"; from 100 on it shows "...".
 */
#include "ui/shared/records/BadgeText.h"

QString BadgeText::of(const platform::Value &count)
{
    return count.intValue() >= kOverflow ? QStringLiteral("...") : count.text();
}
