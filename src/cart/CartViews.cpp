/*
 * Builds the small views the cart rows and bars share. Each function returns a new view and keeps
 * no state.
 */
#include "cart/CartViews.h"

#include "platform/ui/Button.h"
#include "platform/ui/TapGestureRecognizer.h"

#include "ui/base/SmallViews.h"

namespace cartviews {

std::shared_ptr<platform::Button> selectButton(const QRectF &frame)
{
    auto button = platform::makeView<platform::Button>(frame);
    // The 7-point insets leave the select image 21 points within a 35-point frame.
    button->setContentEdgeInsets({7, 7, 7, 7});
    button->setImage(platform::Image::named(QStringLiteral("未选中")));
    button->setImage(platform::Image::named(QStringLiteral("选中")), platform::ControlState::Selected);
    return button;
}

std::shared_ptr<platform::Button> redButton(const QRectF &frame, const QString &title)
{
    auto button = platform::makeView<platform::Button>(frame);
    button->setTitle(title);
    button->setTitleColor(Qt::white);
    button->setTitleFont(platform::Font::system(15));
    button->setBackgroundColor(smallviews::red());
    button->setClipsToBounds(true);
    button->setCornerRadius(5);
    return button;
}

std::shared_ptr<platform::View> tapArea(const QRectF &frame, std::function<void()> action)
{
    auto area = platform::View::make(frame);
    auto tap = platform::TapGestureRecognizer::make();
    // The action moves into the recognizer's closure; the recognizer passed in is ignored.
    tap->addAction([action = std::move(action)](platform::GestureRecognizer &) { action(); });
    area->addGestureRecognizer(tap);
    return area;
}

}  // namespace cartviews
