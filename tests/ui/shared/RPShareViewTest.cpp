#include "ui/shared/RPShareView.h"

#include <gtest/gtest.h>

#include "platform/services/ShareService.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Pasteboard.h"
#include "platform/ui/ProgressHUD.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/RPShareBtn.h"
#include "ui/shared/RPShareViewHost.h"
#include "ui/shared/RPSinaShareView.h"

#include "support/ScreenTestBase.h"

namespace {

// Button tags in the panel's order, three per row: QQ, QZone and Weibo on the first row, then
// WeChat, Moments and Copy.
enum Target { QQ, QZone, Weibo, WeChat, Moments, Copy };

// A screen that shows the panel the way the report screens do.
class ShareHost : public RPBaseViewController, public RPShareViewHost {
public:
    void setBackView(const std::shared_ptr<platform::View> &view) override
    {
        // Counts every call, so a test can check how often the panel handed its backdrop to the
        // screen.
        backView = view;
        ++backViewsSet;
    }
    // Runs when the panel closes itself: it takes the backdrop off the screen but leaves backView
    // set.
    void timeForShareView() override { backView->removeFromSuperview(); }

    std::shared_ptr<platform::View> backView;
    int backViewsSet = 0;
};

class RPShareViewTest : public ScreenTestBase {
protected:
    void openPanel()
    {
        host = std::make_shared<ShareHost>();
        show(host);
        panel =
            RPShareView::present(*host, RPShareView::Dimming::Backdrop, [this] { host->timeForShareView(); });
        // The backdrop is the panel's superview; it is stored directly, not through setBackView,
        // so backViewsSet counts only the panel's own calls.
        host->backView = panel->superview()->shared_from_this();
        panel->sharetitle = QStringLiteral("春季焕新季");
        panel->shareUrl = QStringLiteral("http://127.0.0.1/news/9");
        panel->shareContent = QStringLiteral("观看日报");
        panel->shareImageData = QByteArray("picture");
        // Lets the slide-in finish, so frames are read at their final place.
        advance(RPShareViewTest::kSlide);
    }

    // Not viewWithTag: the panel itself has tag 0, like QQ's button.
    std::shared_ptr<RPShareBtn> button(int tag) const
    {
        for (const auto &subview : panel->subviews()) {
            auto target = std::dynamic_pointer_cast<RPShareBtn>(subview);
            // The panel's tag is 0 too, so only RPShareBtn subviews are matched.
            if (target && target->tag() == tag) return target;
        }
        return nullptr;
    }

    bool tapTarget(int tag) { return tap(button(tag).get()); }

    QStringList overlayTexts(const platform::View *on) const
    {
        QStringList texts;
        for (const auto &hud : platform::ProgressHUD::hudsOn(on)) texts << hud->labelText();
        return texts;
    }

    // Shown means the panel sits in its backdrop and the backdrop is still attached to the screen.
    bool panelShown() const { return panel->superview() && panel->superview()->superview(); }

    static constexpr double kSlide = 0.3;
    std::shared_ptr<ShareHost> host;
    std::shared_ptr<RPShareView> panel;
};

TEST_F(RPShareViewTest, TargetsFillTwoRowsOverTheCancelButton)
{
    const struct {
        const char *name;
        QSizeF device;
        QSizeF target;
        double cancelHeight;
        double titleTop;
    } rows[] = {
        {"375 x 667", {375, 667}, {235.0 / 3, 126.75}, 40, 106.75},
        {"320 x 480", {320, 480}, {60, 85}, 30, 75},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        useDevice(row.device.width(), row.device.height());
        openPanel();
        const double h = row.device.height() / 2;
        // The panel is the lower half of the screen, e.g. y 333.5 and height 333.5 on a 667-point
        // screen.
        EXPECT_EQ(panel->frame(), QRectF(0, h, row.device.width(), h)) << "slid into the lower half";
        EXPECT_EQ(panel->cancelBtn->frame().size(), QSizeF(row.device.width() - 100, row.cancelHeight));
        EXPECT_EQ(panel->cancelBtn->center(), QPointF(row.device.width() / 2, h - row.cancelHeight));
        EXPECT_NEAR(button(QQ)->width(), row.target.width(), 1e-9);
        EXPECT_NEAR(button(QQ)->height(), row.target.height(), 1e-9);
        // Moments is the second target of the second row, so it starts one target width plus a
        // 20-point gap after the 50-point margin, and one row height down.
        EXPECT_NEAR(button(Moments)->left(), 50 + row.target.width() + 20, 1e-9);
        EXPECT_NEAR(button(Moments)->top(), row.target.height(), 1e-9);
        EXPECT_NEAR(button(Copy)->titleLBl->top(), row.titleTop, 1e-9);
        EXPECT_EQ(button(Weibo)->titleLBl->text(), QStringLiteral("微博"));
    }
}

TEST_F(RPShareViewTest, CopyPutsTitleCommaLinkOnThePasteboardAndCloses)
{
    openPanel();
    ASSERT_TRUE(tapTarget(Copy));
    EXPECT_EQ(platform::Pasteboard::string(), QStringLiteral("春季焕新季,http://127.0.0.1/news/9"));
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(overlayTexts(host->view().get()).contains(QStringLiteral("已复制到剪切板上")));
    // Copy posts nothing to the share service.
    EXPECT_TRUE(platform::ShareService::shared().posts().empty());
}

TEST_F(RPShareViewTest, AMessengerShareClosesAtOnceAndReportsTheAnswer)
{
    const struct {
        const char *name;
        int code;
        QString text;
        double shownFor;
    } rows[] = {
        {"200 is success", 200, QStringLiteral("分享成功"), 1.0},
        {"anything else fails", 5050, QStringLiteral("分享失败"), 2.0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Resets the recorded posts and response code, so each row counts only its own post.
        platform::ShareService::shared() = {};
        platform::ShareService::shared().setResponseCode(row.code);
        openPanel();
        ASSERT_TRUE(tapTarget(WeChat));
        // Only the "sharing" overlay is on the screen, and the panel is already gone before the
        // service answers.
        EXPECT_EQ(overlayTexts(host->view().get()), QStringList{QStringLiteral("分享中...")});
        EXPECT_FALSE(panelShown()) << "gone before the answer";

        advance(0.01);  // the answer
        const auto &posts = platform::ShareService::shared().posts();
        ASSERT_EQ(posts.size(), 1u);
        EXPECT_EQ(posts[0].targets, QStringList{QStringLiteral("wxsession")});
        EXPECT_EQ(posts[0].text, QStringLiteral("观看日报"));
        EXPECT_EQ(posts[0].image, QByteArray("picture"));
        EXPECT_EQ(posts[0].url, QStringLiteral("http://127.0.0.1/news/9"));
        EXPECT_EQ(posts[0].title, QStringLiteral("春季焕新季"));
        // Success shows its overlay for 1 second and failure for 2; just before that time runs out
        // the result text is still the only overlay.
        advance(row.shownFor - 0.05);
        EXPECT_EQ(overlayTexts(host->view().get()), QStringList{row.text});
        advance(0.1 + platform::ProgressHUD::kAnimationDuration);
        EXPECT_TRUE(overlayTexts(host->view().get()).isEmpty());
    }
}

TEST_F(RPShareViewTest, WeiboComposerPostsTheEditedTextAndThePanelStaysWithTitleAndLink)
{
    openPanel();
    ASSERT_TRUE(tapTarget(Weibo));
    // Gives the composer time to finish appearing.
    advance(1);
    const auto composer =
        std::dynamic_pointer_cast<RPSinaShareView>(host->presentedViewController()->shared_from_this());
    ASSERT_NE(composer, nullptr);
    // Unlike the messenger targets, Weibo leaves the panel on screen below the composer.
    EXPECT_TRUE(panelShown());
    // The composer starts with "title,link" and takes keyboard focus.
    EXPECT_EQ(composer->textView->text(), QStringLiteral("春季焕新季,http://127.0.0.1/news/9"));
    EXPECT_TRUE(composer->textView->isFirstResponder());
    EXPECT_EQ(composer->titleLbl->text(), QStringLiteral("微博分享"));

    composer->textView->insertText(QStringLiteral(" 好看"));
    composer->shareToSina();
    advance(0.01);
    const auto &posts = platform::ShareService::shared().posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].targets, QStringList{QStringLiteral("sina")});
    EXPECT_EQ(posts[0].text, QStringLiteral("春季焕新季,http://127.0.0.1/news/9 好看"));
    // The composer stays up until kCloseDelay after the answer.
    advance(RPSinaShareView::kCloseDelay - 0.05);
    EXPECT_NE(host->presentedViewController(), nullptr);
    advance(1);
    EXPECT_EQ(host->presentedViewController(), nullptr) << "closed a second after the answer";

    // Back on the panel, QQ now posts title and link instead of the screen's text.
    ASSERT_TRUE(tapTarget(QQ));
    advance(0.01);
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(posts[1].text, QStringLiteral("春季焕新季,http://127.0.0.1/news/9"));
}

TEST_F(RPShareViewTest, CancelSlidesThePanelDownAndClearsTheScreensBackdrop)
{
    openPanel();
    ASSERT_TRUE(tap(panel->cancelBtn.get()));
    // The slide-down takes kSlide: 0.05 before its end the panel is still attached, and 0.05 after
    // it is gone.
    advance(kSlide - 0.05);
    EXPECT_TRUE(panelShown());
    advance(0.1);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(host->backView, nullptr);
    // The test expects a single setBackView call over the whole test, which leaves the screen with
    // no back view.
    EXPECT_EQ(host->backViewsSet, 1);
}

}  // namespace
