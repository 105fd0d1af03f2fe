#pragma once

#include <QColor>
#include <QString>

#include <optional>

#include "platform/media/Image.h"
#include "platform/ui/EdgeInsets.h"
#include "platform/text/Font.h"

// One tag of a tag cloud and how its button looks.
class SKTag {
public:
    // A title with its own styling, shown instead of `text`.
    struct StyledText {
        QString text;
        platform::Font font;
        QColor color;
    };

    explicit SKTag(const QString &text) : text(text) {}
    static SKTag tagWithText(const QString &text) { return SKTag(text); }

    QString text;
    std::optional<StyledText> attributedText;
    QColor textColor = Qt::black;
    QColor bgColor = Qt::white;
    platform::Image bgImg;
    double cornerRadius = 0;
    std::optional<QColor> borderColor;   // none: the button's border colour is left as it is
    double borderWidth = 0;              // 0: the button's border width is left as it is
    platform::EdgeInsets padding;        // between the button's edge and its title
    std::optional<platform::Font> font;  // none: the system font of `fontSize`
    double fontSize = 15;
    bool enable = true;  // whether the button takes touches
};
