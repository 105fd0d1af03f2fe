/*
 * Builds the share panel and carries out each target. present() stacks a backdrop, a tap view and
 * the panel over the screen and slides the panel up, and the constructor adds the cancel button
 * and six RPShareBtn. Each button's tag routes shareAction to Weibo, to copy, or to a service
 * post. The caller fills the title, link and content, and shareImageData through fetchShareImage,
 * before a tap. Copy and post remove the backdrop at once, cancel does so after sliding out, and
 * Weibo leaves it in place.
 */
#include "ui/shared/RPShareView.h"

#include <QUrl>

#include "platform/services/AnalyticsReporter.h"
#include "platform/services/ShareService.h"
#include "platform/media/ImageLoader.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Pasteboard.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/ViewController.h"

#include "ui/base/RPBaseViewController.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/RPShareBtn.h"
#include "ui/shared/RPShareViewHost.h"
#include "ui/shared/RPSinaShareView.h"

namespace {

// The order matches kTargets and the buttons' tags, and 0 to 4 match umNames; Copy has no service
// name.
enum Target { QQ, QZone, Weibo, WeChat, Moments, Copy };

struct TargetButton {
    const char *title;
    const char *icon;
    const char *event;
};

// The title, icon picture and analytics event for each tag.
const TargetButton kTargets[] = {
    {"QQ", "x-QQ.png", "Share_QQ"},
    {"QQ空间", "x-QQ空间.png", "Share_Qqzone"},
    {"微博", "x-微博.png", "Share_Sina"},
    {"微信", "x-微信.png", "Share_Wechat"},
    {"朋友圈", "x-朋友圈.png", "Share_Firend"},
    {"复制", "x-复制.png", "Share_Copy"},
};

constexpr double kSlideDuration = 0.3;

void record(const char *event) { platform::AnalyticsReporter::shared().event(QString::fromUtf8(event)); }

}  // namespace

RPShareView::RPShareView(const QRectF &frame)
    : View(frame),
      umNames({QStringLiteral("qq"), QStringLiteral("qzone"), QStringLiteral("sina"),
               QStringLiteral("wxsession"), QStringLiteral("wxtimeline")})
{
    setBackgroundColor(Qt::white);
    const double w = width();
    const double h = height();
    // A 480-point-high screen gets a 30-point cancel button, every other screen 40.
    const bool small = platform::screen::height() == 480;
    const double cancelHeight = small ? 30 : 40;
    cancelBtn = std::make_shared<platform::Button>(QRectF(0, 0, w - 100, cancelHeight));
    // Centred one button height above the bottom: with h 333 and height 40 the centre is at y 293.
    cancelBtn->setCenter(QPointF(w / 2, h - cancelHeight));
    cancelBtn->setTitle(QStringLiteral("取消"));
    cancelBtn->setTitleColor(smallviews::softInk());
    cancelBtn->setBorderWidth(1);
    cancelBtn->setBorderColor(smallviews::softInk());
    cancelBtn->setCornerRadius(4);
    cancelBtn->setClipsToBounds(true);
    cancelBtn->addAction([this](platform::Button &) { cancelAction(); });
    addSubview(cancelBtn);
    buildTargets(cancelHeight);
}

void RPShareView::buildTargets(double cancelHeight)
{
    // Three columns with 50-point margins on each side and 20 points between; a width of 375 gives
    // iw = (375 − 140) / 3 ≈ 78.3.
    const double iw = (width() - 140) / 3;
    // Two rows share the height above the cancel button less 40, and row i / 3 starts at ih × (i /
    // 3).
    const double ih = (height() - cancelHeight - 40) / 2;
    for (int i = 0; i < 6; ++i) {
        const auto button =
            std::make_shared<RPShareBtn>(QRectF(50 + (iw + 20) * (i % 3), ih * (i / 3), iw, ih));
        button->initWithTitl(QString::fromUtf8(kTargets[i].title), QString::fromUtf8(kTargets[i].icon));
        // The tag is the Target index that shareAction switches on.
        button->setTag(i);
        button->addAction([this](platform::Button &tapped) { shareAction(tapped); });
        addSubview(button);
    }
}

std::shared_ptr<RPShareView> RPShareView::present(platform::ViewController &screen, Dimming dimming,
                                                  std::function<void()> tapOutside)
{
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    const auto backdrop = platform::View::make(QRectF(0, 0, w, h));
    const auto tapView = platform::View::make(QRectF(0, 0, w, h));
    const QColor dim = Qt::black;
    if (dimming == Dimming::Backdrop) {
        QColor backdropColor = dim;
        backdropColor.setAlphaF(0.3f);
        backdrop->setBackgroundColor(backdropColor);
    } else {
        QColor tapColor = dim;
        tapColor.setAlphaF(0.1f);
        tapView->setBackgroundColor(tapColor);
    }
    const auto tap = platform::TapGestureRecognizer::make();
    // The tap only runs the caller's function; closing the panel is up to that function.
    tap->addAction([tapOutside = std::move(tapOutside)](platform::GestureRecognizer &) { tapOutside(); });
    tapView->addGestureRecognizer(tap);
    backdrop->addSubview(tapView);

    // The panel starts just below the screen and is half the screen's height.
    const auto panel = std::make_shared<RPShareView>(QRectF(0, h, w, h / 2));
    panel->vc = screen.weak_from_this();
    backdrop->addSubview(panel);
    screen.view()->addSubview(backdrop);
    // It slides to the screen's middle, so its lower edge meets the bottom.
    platform::Animator::animate(kSlideDuration, [&panel, h] { panel->setTop(h / 2); });
    return panel;
}

void RPShareView::fetchShareImage(const QString &address)
{
    platform::ImageLoader::shared().fetchBytes(
        QUrl(address), [panel = std::weak_ptr(sharedAs<RPShareView>())](const QByteArray &bytes, bool ok) {
            const auto shown = panel.lock();
            if (shown && ok) shown->shareImageData = bytes;
        });
}

void RPShareView::shareAction(platform::Button &button)
{
    // The panel may leave its backdrop below; it stays alive until this share is on its way.
    const auto alive = shared_from_this();
    switch (button.tag()) {
        case Weibo:
            shareToWeibo();
            break;
        case Copy:
            copyLink();
            break;
        default:
            // QQ, QZone, WeChat and Moments go to postTo with their tag.
            postTo(button.tag());
            break;
    }
}

void RPShareView::shareToWeibo()
{
    record(kTargets[Weibo].event);
    // Weibo builds its text as "title,link", which replaces any content the caller set.
    shareContent = QStringLiteral("%1,%2").arg(sharetitle, shareUrl);
    const auto screen = vc.lock();
    // If the screen has gone, the event is still recorded, but nothing opens and the backdrop
    // stays.
    if (!screen) return;
    const auto composer = std::make_shared<RPSinaShareView>();
    composer->shareImageData = shareImageData;
    composer->shareContent = shareContent;
    screen->presentViewController(composer, true);
}

void RPShareView::copyLink()
{
    const auto screen = vc.lock();
    platform::View *onView = screen ? screen->view().get() : nullptr;
    // When the screen has gone, null is passed as the toast's view.
    const auto copying = RPBaseViewController::showToast(onView, QStringLiteral("复制中.."), 2.0);
    record(kTargets[Copy].event);
    shareContent = QStringLiteral("%1,%2").arg(sharetitle, shareUrl);
    platform::Pasteboard::setString(shareContent);
    RPBaseViewController::showToast(onView, QStringLiteral("已复制到剪切板上"), 1.0);
    // The "copying" toast is hidden right after the "copied" toast shows.
    if (copying) copying->hide(true);
    removeBackdrop();
}

void RPShareView::postTo(int target)
{
    const auto screen = vc.lock();
    const auto sharing = RPBaseViewController::showToast(screen ? screen->view().get() : nullptr,
                                                         QStringLiteral("分享中..."), 3.0);
    record(kTargets[target].event);
    // Only tags 0, 1, 3 and 4 reach here, and each has its service name.
    const QString name = umNames.value(target);
    platform::ShareService &service = platform::ShareService::shared();
    service.setTargetLink(name, shareUrl, sharetitle);
    // The callback holds the screen weakly and the progress toast strongly. The progress toast is
    // always hidden, but the result toast is skipped once the screen has gone. Only 200 counts as
    // success.
    service.post(shareContent, shareImageData, {name}, [weakScreen = vc, sharing](int responseCode) {
        if (sharing) sharing->hide(true);
        const auto shown = weakScreen.lock();
        if (!shown) return;
        const bool shared = responseCode == 200;
        RPBaseViewController::showToast(shown->view().get(),
                                        shared ? QStringLiteral("分享成功") : QStringLiteral("分享失败"),
                                        shared ? 1.0 : 2.0);
    });
    // The backdrop leaves right after the post starts, without waiting for the result.
    removeBackdrop();
}

void RPShareView::cancelAction()
{
    record("Share_Cannel");
    platform::Animator::animate(
        kSlideDuration, [this] { setTop(platform::screen::height()); },
        [weak = weak_from_this()](bool) {
            const auto panel = std::static_pointer_cast<RPShareView>(weak.lock());
            if (!panel) return;
            const auto screen = panel->vc.lock();
            panel->removeBackdrop();
            // A screen that is an RPShareViewHost has its back view cleared after the cancel.
            if (auto *host = dynamic_cast<RPShareViewHost *>(screen.get())) host->setBackView(nullptr);
        });
}

void RPShareView::removeBackdrop()
{
    // The superview is the backdrop that present() made; removing it takes the tap view and the
    // panel with it.
    if (platform::View *backdrop = superview()) backdrop->removeFromSuperview();
}
