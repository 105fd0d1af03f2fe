#pragma once

#include <QCache>
#include <QFont>
#include <QFontMetricsF>

#include <map>
#include <utility>

#include "platform/text/TextMeasurer.h"

namespace platform {

// The measurer of the running client: Qt's font metrics and line breaking (which follows the Unicode
// rules, so Chinese breaks between characters but not before a closing mark such as "，").
class FontTextMeasurer : public TextMeasurer {
public:
    double width(const QString &line, const Font &font) const override;
    double lineHeight(const Font &font) const override;
    double ascent(const Font &font) const override;
    std::vector<QString> wrap(const QString &text, const Font &font, double maxWidth) const override;

private:
    struct Face {
        QFont font;
        QFontMetricsF metrics;
    };
    // Every label measures on every paint: the handful of sizes a client uses are made once. Main thread.
    const Face &face(const Font &font) const;

    mutable std::map<std::pair<double, bool>, Face> m_faces;
    // Measuring a text shapes it, and screens measure the same texts again whenever they lay out or
    // are made anew (a row given its record again, a sheet opened again): the widths measured lately
    // are kept. Main thread.
    static constexpr qsizetype kKeptWidths = 2000;
    mutable QCache<TextInFont, double> m_widths{kKeptWidths};
};

}  // namespace platform
