/*
 * Measures one-line text width in the system font with the shared measurer; rows use it to size
 * labels to their texts.
 */
#include "product/ProductRowLook.h"

#include "platform/text/TextMeasurer.h"

namespace productrowlook {

double oneLineWidth(const QString &text, double fontSize)
{
    return platform::TextMeasurer::shared().width(text, platform::Font::system(fontSize));
}

}  // namespace productrowlook
