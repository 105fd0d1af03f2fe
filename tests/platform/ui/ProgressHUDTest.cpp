/*
 * Checks overlays shown on a host view inside ScreenFixture's window, with time stepped by the
 * fixture's advance. The toast helper shows an animated overlay in text mode that hides itself
 * after a second. Tests follow its fade, its removal and the per-host list from hudsOn. Other
 * cases cover several overlays on one host, the centred box and the taps it blocks, hiding without
 * removal, a replaced pending hide, and an overlay freed before its hide fires.
 */
#include "platform/ui/ProgressHUD.h"

#include "platform/ui/Button.h"
#include "platform/ui/ScreenFixture.h"

using namespace platform;

namespace {

class ProgressHUDTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        // The host is a full-window view of its own, so the hudsOn and superview checks see only
        // this test's overlays.
        host = View::make(window->bounds());
        window->rootView()->addSubview(host);
    }

    // The 1 s text toast of the client's screens.
    std::shared_ptr<ProgressHUD> toast(const QString &text)
    {
        const auto hud = ProgressHUD::show(host.get(), true);
        hud->setMode(ProgressHUD::Mode::Text);
        hud->setLabelText(text);
        // The overlay stays opaque for 1.0 s, then fades over kAnimationDuration and leaves the
        // host.
        hud->hide(true, 1.0);
        return hud;
    }

    std::shared_ptr<View> host;
};

TEST_F(ProgressHUDTest, TextOverlayHidesItselfAfterTheDelayAndLeavesItsView)
{
    const auto hud = toast("添加购物车成功");
    EXPECT_EQ(ProgressHUD::hudsOn(host.get()), std::vector({hud}));
    advance(0.99);
    EXPECT_EQ(hud->presentationAlpha(), 1);
    // At 0.99 s the delay has not run out; 0.01 more plus half the fade leaves it part way out and
    // still attached.
    advance(0.01 + ProgressHUD::kAnimationDuration / 2);
    EXPECT_LT(hud->presentationAlpha(), 1);  // fading out
    EXPECT_EQ(hud->superview(), host.get());
    advance(ProgressHUD::kAnimationDuration / 2);
    EXPECT_EQ(hud->superview(), nullptr);
    EXPECT_TRUE(ProgressHUD::hudsOn(host.get()).empty());
}

TEST_F(ProgressHUDTest, SeveralOverlaysOnOneViewEachGoByItself)
{
    const auto first = toast("复制中..");
    advance(0.5);
    const auto second = toast("已复制到剪切板上");
    EXPECT_EQ(ProgressHUD::hudsOn(host.get()), std::vector({first, second}));
    // The first overlay hides at 1.0 and is gone at 1.0 + fade; the second, shown at 0.5, goes at
    // 1.5 + fade, which the next half second reaches.
    advance(0.5 + ProgressHUD::kAnimationDuration);
    EXPECT_EQ(ProgressHUD::hudsOn(host.get()), std::vector({second}));
    advance(0.5);
    EXPECT_TRUE(ProgressHUD::hudsOn(host.get()).empty());

    const auto spinner = ProgressHUD::show(host.get(), false);
    const auto saving = ProgressHUD::show(host.get(), false);
    saving->setLabelText("保存中");
    // An immediate hide removes the spinner at once, and hudsOn lists the rest in the order they
    // were shown.
    spinner->hide(false);
    EXPECT_EQ(ProgressHUD::hudsOn(host.get()), std::vector({saving}));
}

TEST_F(ProgressHUDTest, CoversItsViewAndCentresItsBox)
{
    const auto button = makeView<Button>(QRectF(10, 100, 100, 40));
    int taps = 0;
    button->addAction([&](Button &) { ++taps; });
    host->addSubview(button);

    const auto hud = ProgressHUD::show(host.get(), false);
    hud->setLabelText("正在登录...");
    hud->layoutIfNeeded();
    // The overlay covers the host's whole bounds, so the button beneath lies under it.
    EXPECT_EQ(hud->frame(), host->bounds());
    const auto box = hud->subviews().front();
    EXPECT_EQ(box->frame().center(), host->bounds().center());
    const double withSpinner = box->frame().height();

    hud->setMode(ProgressHUD::Mode::Text);
    hud->layoutIfNeeded();
    // Text mode drops the spinner, so the box gets shorter but stays centred.
    EXPECT_LT(box->frame().height(), withSpinner);
    EXPECT_EQ(box->frame().center(), host->bounds().center());

    // The tap lands on the overlay: tap reports false and the button's action never runs.
    EXPECT_FALSE(window->tap(button.get()));
    EXPECT_EQ(taps, 0);
}

TEST_F(ProgressHUDTest, WithoutRemovalOnHideItStaysInItsViewHidden)
{
    const auto hud = ProgressHUD::show(host.get(), false);
    hud->setRemoveFromSuperViewOnHide(false);
    hud->hide(false);
    EXPECT_EQ(hud->superview(), host.get());
    EXPECT_TRUE(hud->isHidden());
    // The overlay is still a subview yet is not listed, so hudsOn leaves out hidden overlays.
    EXPECT_TRUE(ProgressHUD::hudsOn(host.get()).empty());
}

TEST_F(ProgressHUDTest, LaterHideReplacesAPendingOne)
{
    const auto hud = ProgressHUD::show(host.get(), false);
    hud->hide(false, 3.0);
    // The 1.0 s hide replaces the 3.0 s one, so the overlay is gone after a single second.
    hud->hide(false, 1.0);
    advance(1.0);
    EXPECT_EQ(hud->superview(), nullptr);
}

TEST_F(ProgressHUDTest, OverlayGoneBeforeItsDelayedHideIsHarmless)
{
    auto hud = toast("分享中...");
    hud->removeFromSuperview();
    host.reset();
    const std::weak_ptr<ProgressHUD> weakHud = hud;
    hud.reset();
    // Host and overlay are freed while the 1 s hide is still pending; the expired pointer shows
    // the pending hide holds no strong reference, and advancing past it must not crash.
    EXPECT_TRUE(weakHud.expired());
    advance(2);
}

}  // namespace
