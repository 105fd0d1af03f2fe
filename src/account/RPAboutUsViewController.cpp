/*
 * Registers the about page as a scene and lays it out: a centred 80-point logo under the
 * navigation bar, then three centred labels for the name, the version and the description, each
 * growing to fit its text.
 */
#include "account/RPAboutUsViewController.h"

#include <algorithm>

#include "platform/services/AppInfo.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/AboutUsScene.h"

void RPAboutUsViewController::registerScene()
{
    SceneOpener::registerScreen<AboutUsScene, RPAboutUsViewController>();
}

void RPAboutUsViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("关于我们"));
    view()->setBackgroundColor(smallviews::backdrop());

    // The page's own content: the store's face, the version and what it is about.
    const double w = platform::screen::width();
    view()->addSubview(platform::makeView<platform::ImageView>(
        QRectF(w / 2 - 40, 110, 80, 80), platform::Image::named(QStringLiteral("logoDoge"))));
    // Each row gives a label's text, top, font size and colour; the label starts size + 10 points
    // tall, so the 20-point name gets 30 points.
    const struct {
        QString text;
        double top;
        double size;
        QColor colour;
    } lines[] = {
        {QStringLiteral("如梵百货"), 205, 20, smallviews::ink()},
        {QStringLiteral("版本 %1").arg(platform::AppInfo::current().shortVersion), 235, 14,
         smallviews::grey()},
        {QStringLiteral("学生党必备省钱利器：每日精选好物，限时闪购，放心买。"), 275, 14, smallviews::ink()},
    };
    for (const auto &line : lines) {
        auto label = smallviews::label(QRectF(20, line.top, w - 40, line.size + 10), line.text, line.size,
                                       line.colour, platform::HorizontalAlignment::Center);
        // A text wider than the screen wraps onto the lines it needs, to be read whole.
        label->setNumberOfLines(0);
        // The label keeps at least its starting height and grows only when the text wraps onto
        // more lines.
        label->setHeight(std::max(label->height(), label->sizeThatFits(QSizeF(label->width(), 0)).height()));
        view()->addSubview(label);
    }
}
