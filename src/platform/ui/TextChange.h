#pragma once

#include <QString>

namespace platform {

// One edit of a text: `length` UTF-16 code units from `start` replaced by `replacement`, the form in
// which a text input asks its delegate before a change.
struct TextChange {
    int start = 0;
    int length = 0;
    QString replacement;

    // The single edit that turns `before` into `after` (what an editor did between two looks at it).
    static TextChange between(const QString &before, const QString &after);
    QString appliedTo(const QString &text) const;

    bool operator==(const TextChange &) const = default;
};

}  // namespace platform
