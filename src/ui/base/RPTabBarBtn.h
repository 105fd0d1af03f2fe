#pragma once

#include <QString>

#include "platform/ui/Button.h"

#include "ui/base/SmallViews.h"

// A button with its icon above its title, as in the tab bar and the product detail's bottom bar. The
// icon and the title sit by the button's own size (W × H): the icon in ((W − (H − 20)) / 2, 5) sized
// H − 27 square, the title centred across the whole width at H − 20, 13 high (titleRect() is the band's
// middle part the text takes, since the button draws its title from the rectangle's left edge).
class RPTabBarBtn : public platform::Button {
public:
    using Button::Button;

    // Title in the 13-point system font, smallviews::ink() normally and smallviews::yellow() when selected;
    // `icon` in the normal state and `selectedIcon` when selected.
    void setIcon(const QString &icon, const QString &title, const QString &selectedIcon);

    QRectF imageRect(const QRectF &contentRect) const override;
    QRectF titleRect(const QRectF &contentRect) const override;
};
