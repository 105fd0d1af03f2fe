#pragma once

#include "platform/text/TextMeasurer.h"

namespace platform {

// Metrics that do not depend on the installed fonts, for tests: every character is as wide as the
// font's size, a line is 1.2 × size high and its baseline lies at 1.0 × size. Lines break as the
// base TextMeasurer breaks them.
class FixedTextMeasurer : public TextMeasurer {
public:
    static constexpr double kLineHeightFactor = 1.2;

    double width(const QString &line, const Font &font) const override;
    double lineHeight(const Font &font) const override;
    double ascent(const Font &font) const override;
};

}  // namespace platform
