/*
 * Runs the start screen. It shows a launch picture, then replaces the window's root with the tab
 * frame. Two device models get the frame at once; all others get it after a hold animation, with
 * fonts warmed during the hold. begin() runs from viewDidLoad unless waitsForLaunch is set, in
 * which case the launcher calls it. The home request fills the banners, tags and flash products
 * from one reply.
 */
#include "app/RPStartViewController.h"

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/media/Image.h"
#include "platform/ui/Animator.h"
#include "platform/ui/FontWarmer.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/MyTool.h"

#include "ui/shared/records/RecordList.h"

#include "home/records/RPHomeBannerEntity.h"
#include "home/records/RPHomeLightProductEntity.h"
#include "home/records/RPHomeTagEntity.h"

#include "app/AppCalls.h"

void RPStartViewController::registerScene()
{
    const QString main = QStringLiteral("Main");
    const QString identifier = QStringLiteral("RPStartViewController");
    platform::Storyboard::registerClass<RPStartViewController>(main, identifier);
    platform::Storyboard::setInitialScene(main, identifier);
}

void RPStartViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    // A screen 480 tall gets its own picture; every other height uses the other one.
    const QString picture =
        platform::screen::height() == 480 ? QStringLiteral("480Start") : QStringLiteral("960Statrt");
    // Decoded at the size it is shown at: the first frame waits for it.
    backgroundImageView = platform::makeView<platform::ImageView>(
        view()->bounds(), platform::Image::named(picture, view()->bounds().size()));
    backgroundImageView->setAlpha(1.0);
    view()->addSubview(backgroundImageView);
    // When waiting, the launcher calls begin() after its launch steps.
    if (!waitsForLaunch) begin();
}

void RPStartViewController::begin()
{
    const auto tabFrame =
        platform::Storyboard::instantiate(storyboardName(), QStringLiteral("RPBaseTabBarC"));
    const QString model = MyTool::deviceVersion();
    // These two models get the tab frame at once, with no font warm-up and no hold.
    if (model == QLatin1String("11") || model == QLatin1String("10")) {
        if (platform::Window *window = shownWindow()) {
            window->setRootViewController(tabFrame);
        }
        return;
    }
    // Warming is put off by kFontWarmUpDelay, so the launch picture's first frame is drawn before
    // it.
    platform::dispatch::after(kFontWarmUpDelay, [] {
        // The tab frame's own texts and the sizes its first screen writes in.
        platform::FontWarmer::warm(QStringLiteral("如梵百货首页日报我的购物车人购买¥0123456789.%"),
                                   {platform::Font::system(13), platform::Font::system(17),
                                    platform::Font::system(22), platform::Font::boldSystem(17)});
    });
    // An animation that changes nothing: it only holds the launch picture for its duration.
    platform::Animator::animate(
        kHoldDuration, [picture = backgroundImageView] { picture->setAlpha(1.0); },
        [weak = std::weak_ptr(sharedAs<RPStartViewController>()), tabFrame](bool) {
            // The screen is held weakly: if it is gone when the hold ends, the frame is never
            // installed.
            const auto self = weak.lock();
            platform::Window *window = self ? self->shownWindow() : nullptr;
            if (window) {
                window->setRootViewController(tabFrame);
            }
        });
}

platform::Window *RPStartViewController::shownWindow() const
{
    platform::Window *own = window();
    return own ? own : platform::Window::keyWindow();
}

void RPStartViewController::requestHomeInfo()
{
    // The callback holds the screen strongly, so the screen stays alive until the reply arrives.
    AppCalls::fetchStartHome([self = sharedAs<RPStartViewController>()](const ResponseEnvelope &reply) {
        self->homeInfoArrived(reply);
    });
}

void RPStartViewController::homeInfoArrived(const ResponseEnvelope &reply)
{
    // A failed reply only shows the refusal text and leaves the earlier contents as they were.
    if (!reply.isSuccess()) {
        showRefusal(reply.result().text());
        return;
    }
    // Only banners whose deleted flag is the string 0 are kept.
    bannerContents = keptRecordsWithArray<RPHomeBannerEntity>(
        reply[QStringLiteral("bannerList")],
        [](const RPHomeBannerEntity &banner) { return banner.bannerIsDeleted == QLatin1String("0"); });
    // Tags are filled only once; later replies keep the first list.
    if (tagContents.empty()) {
        tagContents = keptRecordsWithArray<RPHomeTagEntity>(
            reply[QStringLiteral("hotList")],
            [](const RPHomeTagEntity &tag) { return tag.tagIsDeleted == QLatin1String("0"); });
    }
    freshProducts = RPHomeLightProductEntity::flashProductsWithReply(reply.dictionary());
    // The countdown is the first flash product's end time minus its current time; with no flash
    // products, tempTime keeps its last value.
    if (!freshProducts.empty()) {
        const auto &first = freshProducts.front();
        tempTime = first->flashEndTime - first->flashCurrentTime;
    }
}
