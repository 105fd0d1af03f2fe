#pragma once

#include <QString>

#include <cstddef>

// Left padding of a text, as the colour parser needs it for its short forms.
class NSStringLeftPadding {
public:
    NSStringLeftPadding() = delete;

    // `text` when `length` is below its length (nothing is cut); otherwise the characters of `pad`
    // repeated, starting at its character `index`, as many as bring the text to `length`, then `text`.
    // An empty pad leaves the text as it is; an index past the pad's end counts on round the pad.
    static QString stringByPaddingTheLeftToLength(const QString &text, std::size_t length, const QString &pad,
                                                  std::size_t index);
};
