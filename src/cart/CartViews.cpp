#include "cart/CartViews.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TapGestureRecognizer.h"

#include "ui/base/UIColorHex.h"

namespace cartviews {

QColor colour(const char *css) { return UIColorHex::colorWithCSS(QString::fromLatin1(css)); }

std::shared_ptr<platform::View> filled(const QRectF &frame, const char *css)
{
    auto view = platform::View::make(frame);
    view->setBackgroundColor(colour(css));
    return view;
}

std::shared_ptr<platform::Label> label(const QRectF &frame, const QString &text, double fontSize,
                                       const char *css)
{
    auto label = platform::makeView<platform::Label>(frame);
    label->setText(text);
    label->setFont(platform::Font::system(fontSize));
    label->setTextColor(colour(css));
    return label;
}

std::shared_ptr<platform::Button> selectButton(const QRectF &frame)
{
    auto button = platform::makeView<platform::Button>(frame);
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
    button->setBackgroundColor(colour("#f84e4e"));
    button->setClipsToBounds(true);
    button->setCornerRadius(5);
    return button;
}

std::shared_ptr<platform::View> tapArea(const QRectF &frame, std::function<void()> action)
{
    auto area = platform::View::make(frame);
    auto tap = platform::TapGestureRecognizer::make();
    tap->addAction([action = std::move(action)](platform::GestureRecognizer &) { action(); });
    area->addGestureRecognizer(tap);
    return area;
}

}  // namespace cartviews
