/*
 * Lays out the personal centre's row of four order shortcut buttons, each a picture over a
 * caption. The first three carry a count badge, made of a dot image with a label on it. Badges
 * stay hidden until receiveWaitPay passes the stored counters through showBadge. A button's tag, 1
 * to 4, chooses in click which order list is pushed. The push happens only after the login check
 * on the screen held in baseVC.
 */
#include "account/RPMyInfoTableViewButtonCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/RPBaseViewController.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/records/BadgeText.h"
#include "ui/shared/scenes/ShopAfterServiceScene.h"
#include "ui/shared/scenes/WaitConsigneeScene.h"
#include "ui/shared/scenes/WaitJudgeScene.h"
#include "ui/shared/scenes/WaitPayScene.h"

using platform::makeView;

namespace {

// One badge: hidden below 1 (awaiting payment) or at exactly 0 (the others, so a negative
// count shows).
void showBadge(platform::View &dot, platform::Label &label, const platform::Value &count, bool hiddenBelowOne)
{
    // Examples: a count of 0 hides both kinds of badge. A count of -2 hides the awaiting-payment
    // badge (below 1) but shows on the others (not exactly 0). The text comes from BadgeText in
    // either case.
    const qint64 value = count.intValue();
    const bool hidden = hiddenBelowOne ? value < 1 : value == 0;
    dot.setHidden(hidden);
    label.setHidden(hidden);
    label.setText(BadgeText::of(count));
}

}  // namespace

RPMyInfoTableViewButtonCell::RPMyInfoTableViewButtonCell()
    : platform::TableViewCell(QRectF(0, 0, platform::screen::width(), kHeight)),
      imageArr{QStringLiteral("myInfo待付款"), QStringLiteral("myInfo待收货"), QStringLiteral("myInfo待评价"),
               QStringLiteral("myInfo售后")},
      nameArr{QStringLiteral("待付款"), QStringLiteral("待收货"), QStringLiteral("待评价"),
              QStringLiteral("售后")}
{
    setSelectionStyle(SelectionStyle::None);
    // Each of the four buttons takes a quarter of the screen width.
    const double w = platform::screen::width() / 4;
    for (int i = 0; i < 4; ++i) {
        auto button = makeView<platform::Button>(QRectF(i * w, 0, w, kHeight));
        // Tags start at 1 so that click can reject the default tag 0.
        button->setTag(i + 1);
        button->setBackgroundColor(Qt::white);
        button->setImage(platform::Image::named(imageArr[i]));
        // The picture is moved 17 points up, which leaves room for the caption placed at y 33
        // below it.
        button->setImageEdgeInsets({-17, 0, 0, 0});
        button->addAction([this](platform::Button &sender) { click(sender); });
        contentView()->addSubview(button);
        buttons[size_t(i)] = button;

        auto label = makeView<platform::Label>(QRectF(i * w, 33, w, 20));
        label->setText(nameArr[i]);
        label->setTextColor(smallviews::ink());
        label->setFont(platform::Font::system(13));
        label->setTextAlignment(platform::HorizontalAlignment::Center);
        contentView()->addSubview(label);
    }
    // The badges are added after the buttons, so they are drawn on top of them. For a 375-point
    // screen, w is 93.75, and the x positions work out to about 46.9, 142.9 and 235.1.
    addBadge(w * 0.5, waitPayImageView, waitPayLabel);
    addBadge(2 * w - w / 2.1, waitConsigneeImageView, waitConsigneeLabel);
    addBadge(2 * (w - w / 2.1 + w / 1.37), waitJudgeImageView, waitJudgeLabel);
}

void RPMyInfoTableViewButtonCell::addBadge(double x, std::shared_ptr<platform::ImageView> &dot,
                                           std::shared_ptr<platform::Label> &label)
{
    const QRectF frame(x, 7, 16, 16);
    // The dot and the label share one 16-point frame, so the count is centred on the dot.
    dot = makeView<platform::ImageView>(frame, platform::Image::named(QStringLiteral("小圆点")));
    label = makeView<platform::Label>(frame);
    label->setTextColor(Qt::white);
    label->setFont(platform::Font::system(10));
    label->setTextAlignment(platform::HorizontalAlignment::Center);
    for (const std::shared_ptr<platform::View> &view :
         {std::shared_ptr<platform::View>(dot), std::shared_ptr<platform::View>(label)}) {
        // Both start hidden; only receiveWaitPay shows them.
        view->setHidden(true);
        contentView()->addSubview(view);
    }
}

void RPMyInfoTableViewButtonCell::receiveWaitPay(const platform::Value &waitPay,
                                                 const platform::Value &waitConsignee,
                                                 const platform::Value &waitJudge)
{
    showBadge(*waitPayImageView, *waitPayLabel, waitPay, true);
    showBadge(*waitConsigneeImageView, *waitConsigneeLabel, waitConsignee, false);
    showBadge(*waitJudgeImageView, *waitJudgeLabel, waitJudge, false);
}

void RPMyInfoTableViewButtonCell::click(platform::Button &sender)
{
    const auto screen = baseVC.lock();
    const int tag = sender.tag();
    // Tags outside 1 to 4, a screen that is gone, or a refused login stop here before any push.
    if (!screen || tag < 1 || tag > 4 || !Session::requireLogin(*screen)) {
        return;
    }
    switch (tag) {
        case 1:
            SceneOpener::push(*screen, WaitPayScene{});
            break;
        case 2:
            SceneOpener::push(*screen, WaitConsigneeScene{});
            break;
        case 3:
            SceneOpener::push(*screen, WaitJudgeScene{});
            break;
        // Only tag 4 reaches this branch, after the range check above.
        default:
            SceneOpener::push(*screen, ShopAfterServiceScene{});
            break;
    }
}
