/*
 * Converts record values: strings and numbers to their text, anything else to empty, and
 * milliseconds to seconds, so 1500 gives 1.5.
 */
#include "ui/shared/RecordFields.h"

namespace recordfields {

QString asSent(const platform::Value &value)
{
    return value.isString() || value.isNumber() ? value.text() : QString();
}

double secondsFromMilliseconds(const platform::Value &value) { return value.intValue() / 1000.0; }

}  // namespace recordfields
