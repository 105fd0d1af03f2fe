#pragma once

#include <QString>

#include <vector>

#include "platform/text/Font.h"

namespace platform {

// Readies fonts ahead of the screen that first shows them. The first text measured or drawn in a font
// loads the font's file, builds its tables and renders its glyphs; on a screen's first frame that shows
// as a pause, while a moment when nothing changes on screen (a start picture held) has time for it.
class FontWarmer {
public:
    // Measures `text` in each of `fonts` with the shared measurer and draws it off screen.
    static void warm(const QString &text, const std::vector<Font> &fonts);
};

}  // namespace platform
