#include "platform/text/FixedTextMeasurer.h"

namespace platform {

double FixedTextMeasurer::width(const QString &line, const Font &font) const
{
    return static_cast<double>(line.size()) * font.size();
}

double FixedTextMeasurer::lineHeight(const Font &font) const { return font.size() * kLineHeightFactor; }

double FixedTextMeasurer::ascent(const Font &font) const { return font.size(); }

}  // namespace platform
