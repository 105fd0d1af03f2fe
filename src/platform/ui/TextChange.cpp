/*
 * Computes and applies one-range text edits: between() trims the common prefix and suffix of two
 * strings, and appliedTo() splices the replacement in, clamping positions that fall outside the
 * text.
 */
#include "platform/ui/TextChange.h"

#include <algorithm>

namespace platform {

TextChange TextChange::between(const QString &before, const QString &after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    qsizetype suffix = 0;
    // The suffix may only use what the prefix left of the shorter string, so the two never
    // overlap: "aa" to "aaa" gives prefix 2 and suffix 0, so start 2, length 0, replacement "a".
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return TextChange{static_cast<int>(prefix), static_cast<int>(before.size() - prefix - suffix),
                      after.mid(prefix, after.size() - prefix - suffix)};
}

QString TextChange::appliedTo(const QString &text) const
{
    const qsizetype from = std::clamp<qsizetype>(start, 0, text.size());
    // A start past the end clamps to the end and appends, and an overlong length removes only up
    // to the end.
    const qsizetype count = std::clamp<qsizetype>(length, 0, text.size() - from);
    return text.left(from) + replacement + text.mid(from + count);
}

}  // namespace platform
