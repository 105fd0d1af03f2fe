#include "ui/base/RPTabBarBtn.h"

#include <algorithm>

#include "platform/media/Image.h"
#include "platform/text/Font.h"
#include "platform/text/TextMeasurer.h"

#include "ui/base/SmallViews.h"

void RPTabBarBtn::setIcon(const QString &icon, const QString &title, const QString &selectedIcon)
{
    setTitleFont(platform::Font::system(13));
    setTitle(title);
    setTitleColor(smallviews::yellow(), platform::ControlState::Selected);
    setTitleColor(smallviews::ink());
    setImage(platform::Image::named(icon));
    setImage(platform::Image::named(selectedIcon), platform::ControlState::Selected);
}

QRectF RPTabBarBtn::imageRect(const QRectF &) const
{
    const QSizeF size = bounds().size();
    const double side = size.height() - 27;
    return QRectF((size.width() - (size.height() - 20)) / 2, 5, side, side);
}

QRectF RPTabBarBtn::titleRect(const QRectF &) const
{
    const QSizeF size = bounds().size();
    const double width =
        std::min(platform::TextMeasurer::shared().width(currentTitle(), titleFont()), size.width());
    return QRectF((size.width() - width) / 2, size.height() - 20, width, 13);
}
