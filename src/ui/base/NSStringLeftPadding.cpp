#include "ui/base/NSStringLeftPadding.h"

QString NSStringLeftPadding::stringByPaddingTheLeftToLength(const QString &text, std::size_t length,
                                                            const QString &pad, std::size_t index)
{
    const auto textLength = static_cast<std::size_t>(text.size());
    if (length < textLength || pad.isEmpty()) {
        return text;
    }
    const auto padLength = static_cast<std::size_t>(pad.size());
    QString padded;
    for (std::size_t i = 0; i < length - textLength; ++i) {
        padded += pad.at(static_cast<qsizetype>((index + i) % padLength));
    }
    return padded + text;
}
