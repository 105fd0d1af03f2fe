/*
 * Checks a handful of shared small views: where the prompt places its text, the loading cover's
 * spinner, and the named colours against the colours the screens drew. It also checks the camera
 * and album permission notice, which CameraNoticeTest presents modally from a fresh presenter for
 * each state.
 */
#include "ui/base/SmallViews.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TextView.h"

#include "ui/base/RPCloseCameraViewController.h"
#include "ui/base/RPHUDView.h"
#include "ui/base/RPPromptView.h"
#include "ui/base/UiBaseTestSupport.h"

#include "support/ScreenTestBase.h"

namespace {

class SharedSmallViewsTest : public ScreenTestBase {};

TEST_F(SharedSmallViewsTest, PromptTextSitsThirtyPointsAboveTheMiddle)
{
    // The text view's top is the middle of the 300-point height less 30: 150 − 30 = 120, in the
    // prompt's own coordinates.
    const RPPromptView prompt(QRectF(0, 64, 375, 300), QStringLiteral("空空如也~"));
    ASSERT_TRUE(prompt.textView);
    EXPECT_EQ(prompt.textView->frame(), QRectF(0, 120, 375, 50));
    EXPECT_EQ(prompt.textView->text(), "空空如也~");
    EXPECT_EQ(prompt.textView->font(), platform::Font::system(14));
    EXPECT_EQ(prompt.textView->textAlignment(), platform::HorizontalAlignment::Center);
    EXPECT_FALSE(prompt.textView->isUserInteractionEnabled());
    EXPECT_EQ(prompt.textView->superview(), &prompt);
}

TEST_F(SharedSmallViewsTest, LoadingCoverShowsItsSpinnerFromTheStart)
{
    const auto cover = RPHUDView::initWithFrame(QRectF(0, 64, 375, 603));
    // Exactly one HUD sits on the cover, the cover's own, spanning its bounds from 0, 0.
    const auto huds = platform::ProgressHUD::hudsOn(cover.get());
    ASSERT_EQ(huds.size(), 1u);
    EXPECT_EQ(huds.front(), cover->hud());
    EXPECT_EQ(huds.front()->mode(), platform::ProgressHUD::Mode::Indeterminate);
    EXPECT_EQ(huds.front()->frame(), QRectF(0, 0, 375, 603));
}

// Colours the screens name rather than write: each name reads as the colour the screen was drawn in.
TEST(SmallViewsColours, NamesReadAsTheColoursTheScreensWereDrawnIn)
{
    struct Case {
        const char *name;
        QColor named;
        QColor drawn;
    };
    // Alpha 0.3 of 255 is 76.5, which rounds to 77.
    const Case cases[] = {
        {"camera shutter", smallviews::shutterBlue(), QColor(24, 185, 254)},
        {"sign-up next button", smallviews::nextYellow(), QColor(254, 226, 14)},
        {"likes tab bar", smallviews::tabBarYellow(), QColor(250, 226, 0)},
        {"person centre header", smallviews::headerOrange(), QColor(255, 128, 0)},
        {"address form rule", smallviews::fieldRuleGrey(), QColor(220, 220, 223)},
        {"interest grid frame", smallviews::frameGrey(), QColor(219, 219, 219)},
        {"product grid", smallviews::gridGrey(), QColor(236, 237, 239)},
        {"product tag row", smallviews::tagRowBrown(), QColor(153, 102, 51)},
        {"shade under a sheet: black at alpha 0.3", smallviews::shade(), QColor(0, 0, 0, 77)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.named, c.drawn);
    }
}

class CameraNoticeTest : public SharedSmallViewsTest {
protected:
    // A new presenter is shown on each call, and the state is set before presenting so the notice
    // is shown with it from the start.
    std::shared_ptr<RPCloseCameraViewController> present(int state)
    {
        presenter = std::make_shared<platform::ViewController>();
        show(presenter);
        auto notice = std::make_shared<RPCloseCameraViewController>();
        notice->state = state;
        presenter->presentViewController(notice, false);
        return notice;
    }
    std::shared_ptr<platform::ViewController> presenter;
};

TEST_F(CameraNoticeTest, OnlyStateOneSpeaksOfTheAlbum)
{
    struct Case {
        int state;
        const char *title;
        const char *text;
    };
    const QString album = QStringLiteral("您屏蔽了选择相册的权限，开启请去系统设置->隐私->照片来打开权限");
    const QString camera = QStringLiteral("您屏蔽了打开相机的权限，开启请去系统设置->隐私->相机来打开权限");
    // State 1 is the album; states 2 and 0 both fall to the camera title and text.
    for (const Case &c : {Case{1, "选择相册", nullptr}, Case{2, "拍照", nullptr}, Case{0, "拍照", nullptr}}) {
        const auto notice = present(c.state);
        EXPECT_EQ(notice->titleLbl->text(), c.title) << c.state;
        EXPECT_EQ(notice->noticeLabel()->text(), c.state == 1 ? album : camera) << c.state;
    }
}

TEST_F(CameraNoticeTest, NoticeLayoutAndCloseButton)
{
    const auto notice = present(RPCloseCameraViewController::kCameraRefused);
    EXPECT_FALSE(notice->leftItem);  // presented, not pushed: no back button
    EXPECT_EQ(notice->customNav->backgroundColor(), QColor(Qt::white));
    EXPECT_EQ(notice->view()->backgroundColor(), QColor(Qt::white));
    // The label keeps 20 points on each side, 375 − 40 = 335, and takes the full 667 height.
    EXPECT_EQ(notice->noticeLabel()->frame(), QRectF(20, 0, 335, 667));
    EXPECT_EQ(notice->noticeLabel()->numberOfLines(), 0);

    // The lock picture is found as the view's second subview, so the order in which the notice
    // adds its views matters here.
    const auto lock = std::dynamic_pointer_cast<platform::ImageView>(notice->view()->subviews().at(1));
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->frame(), QRectF(0, 0, 375, 467));
    EXPECT_EQ(lock->contentMode(), platform::ImageView::ContentMode::Center);
    EXPECT_TRUE(samePicture(lock->image(), QStringLiteral("lock")));

    ASSERT_TRUE(notice->rightItem);
    EXPECT_EQ(notice->rightItem->currentTitle(), "关闭");
    EXPECT_TRUE(tap(notice->rightItem.get()));
    // The tap only starts the dismissal; advancing by the transition duration lets it finish
    // before the presenter is checked.
    advance(platform::ViewController::kTransitionDuration);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
}

}  // namespace
