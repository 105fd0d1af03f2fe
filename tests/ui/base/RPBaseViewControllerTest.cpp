/*
 * Exercises the base screen through LogoScreen, a subclass shown as the root of a base navigation
 * controller. The tests cover the custom 64-point bar and its back button, the centre logo and
 * title, the right title and image buttons, and text toasts. They also cover the app delegate's
 * weak record of the current screen, refusal alerts, the shared alert helpers, and the
 * leave-review alert whose answer depends on the system version. Time moves only through
 * advance(), so toast and transition timings are checked to the hundredth of a second. Frames
 * assume a 375-point-wide screen unless useDevice sets another width.
 */
#include "ui/base/RPBaseViewController.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/media/Image.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/text/TextMeasurer.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/RPBaseNavigationController.h"
#include "ui/base/UIColorHex.h"
#include "ui/base/UiBaseTestSupport.h"

#include "app/AppDelegate.h"

#include "support/CaseNames.h"
#include "support/ScreenTestBase.h"

namespace {

using platform::Button;

// A base screen with a logo, that remembers what reached its override points.
class LogoScreen : public RPBaseViewController {
public:
    // Overriding centerImage gives this screen a logo. setUpCenterImage shows it, and it stops
    // setUpCenterTitle from adding a label.
    QString centerImage() const override { return QStringLiteral("如梵百货6"); }
    // Counts taps, so tests can see that the right button reaches this override point.
    void rightBarItemPress(Button *) override { ++rightPresses; }
    void alertViewClickedButtonAtIndex(platform::AlertView &, int index) override
    {
        // Records each button index that the base passes here. The leave-review test uses these
        // indices to tell the alert-view path from the alert-controller one.
        alertAnswers.push_back(index);
    }

    int rightPresses = 0;
    std::vector<int> alertAnswers;
};

// A screen that replaces the base's will-appear step instead of extending it.
class UnrecordedScreen : public RPBaseViewController {
public:
    // Calls the platform's step directly, skipping the base class's, so the base never records
    // this screen as current.
    void viewWillAppear(bool animated) override { platform::ViewController::viewWillAppear(animated); }
};

class RPBaseViewControllerTest : public ScreenTestBase {
protected:
    // Makes a fresh logo screen the root of a new shown navigation controller. The navigation
    // member is replaced on every call, so a later call abandons the earlier stack.
    std::shared_ptr<LogoScreen> showRoot()
    {
        auto root = std::make_shared<LogoScreen>();
        navigation = showInNavigation<RPBaseNavigationController>(root);
        return root;
    }

    std::shared_ptr<RPBaseNavigationController> navigation;
};

TEST_F(RPBaseViewControllerTest, CustomBarHidesTheNavigationBarAndHasABackButtonOnlyAboveTheRoot)
{
    const auto root = showRoot();
    // The custom bar replaces the system navigation bar, which is therefore hidden.
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    ASSERT_TRUE(root->customNav);
    EXPECT_EQ(root->customNav->frame(), QRectF(0, 0, 375, 64));
    EXPECT_EQ(UIColorHex::cssString(root->customNav->backgroundColor()), "#ffde00");
    EXPECT_EQ(root->customNav->superview(), root->view().get());
    // The root has no back button, since there is nothing below it to return to.
    EXPECT_FALSE(root->leftItem);

    const auto second = std::make_shared<LogoScreen>();
    navigation->pushViewController(second, false);
    ASSERT_TRUE(second->leftItem);
    EXPECT_EQ(second->leftItem->frame(), QRectF(8, 28, 35, 30));
    EXPECT_TRUE(samePicture(second->leftItem->currentImage(), QStringLiteral("返回2")));

    // The pop is animated, so the stack shrinks only after one transition duration has been
    // advanced.
    EXPECT_TRUE(tap(second->leftItem.get()));
    advance(platform::ViewController::kTransitionDuration);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    // The root's own back action pops nothing.
    root->leftBarItemPress(nullptr);
    advance(platform::ViewController::kTransitionDuration);
    EXPECT_EQ(navigation->topViewController(), root);
}

struct LogoCase {
    double screenWidth;
    QRectF frame;
};

TEST_F(RPBaseViewControllerTest, LogoIsSmallerAndLowerOnA320PointScreen)
{
    // At 320 points the logo shrinks to 120 by 25 at y 30 and is centred at (320 - 120) / 2 = 100.
    // At 375 and 414 it is 134 by 28 at y 27, centred at (375 - 134) / 2 = 120.5 and (414 - 134) /
    // 2 = 140.
    for (const LogoCase &c :
         {LogoCase{320, QRectF(100, 30, 120, 25)}, LogoCase{375, QRectF(120.5, 27, 134, 28)},
          LogoCase{414, QRectF(140, 27, 134, 28)}}) {
        // Only the width picks the case. A new root is shown for each width so that layout reads
        // the current device.
        useDevice(c.screenWidth, 568);
        const auto root = showRoot();
        root->setUpCenterImage();
        ASSERT_TRUE(root->imageView);
        EXPECT_EQ(root->imageView->frame(), c.frame) << c.screenWidth;
        EXPECT_TRUE(samePicture(root->imageView->image(), QStringLiteral("如梵百货6")));
    }
}

TEST_F(RPBaseViewControllerTest, CentreTitleIsCentredAndNotAddedOverALogo)
{
    const auto root = showRoot();
    root->setUpCenterTitle(QStringLiteral("活动详情"));
    ASSERT_TRUE(root->titleLbl);
    // A 135-point title centred on 375 starts at (375 - 135) / 2 = 120.
    EXPECT_EQ(root->titleLbl->frame(), QRectF(120, 27, 135, 30));
    EXPECT_EQ(root->titleLbl->text(), "活动详情");
    EXPECT_EQ(root->titleLbl->font(), platform::Font::system(22));
    EXPECT_EQ(UIColorHex::cssString(root->titleLbl->textColor()), "#333333");
    EXPECT_EQ(root->titleLbl->textAlignment(), platform::HorizontalAlignment::Center);
    // Counts the bar's views before a second title, to prove that the existing label is reused and
    // not stacked.
    const std::size_t titledBar = root->customNav->subviews().size();
    root->setUpCenterTitle(QStringLiteral("评论"));
    EXPECT_EQ(root->customNav->subviews().size(), titledBar) << "a second title takes the first one's label";
    EXPECT_EQ(root->titleLbl->text(), "评论");

    const auto withLogo = std::make_shared<LogoScreen>();
    // Loading the view creates the bar, and the logo is added before the title, so
    // setUpCenterTitle finds it and adds nothing.
    withLogo->view();
    withLogo->setUpCenterImage();
    const std::size_t barViews = withLogo->customNav->subviews().size();
    withLogo->setUpCenterTitle(QStringLiteral("日报"));
    EXPECT_FALSE(withLogo->titleLbl);
    EXPECT_EQ(withLogo->customNav->subviews().size(), barViews);
}

TEST_F(RPBaseViewControllerTest, RightTitleButtonIsItsMeasuredWidthPlusTenAndEndsTenFromTheEdge)
{
    useFixedTextMeasurer();  // each character as wide as the font: four characters at 18 points are 72
    auto root = showRoot();
    root->setUpRightTitle(QStringLiteral("全部删除"));
    ASSERT_TRUE(root->rightItem);
    // 82 is the measured 72 plus 10. The right edge stays 10 from 375, so x = 375 - 10 - 82 = 283.
    EXPECT_EQ(root->rightItem->frame(), QRectF(375 - 10 - 82, 30, 82, 30));
    EXPECT_EQ(root->rightItem->currentTitle(), "全部删除");
    EXPECT_EQ(UIColorHex::cssString(root->rightItem->currentTitleColor()), "#333333");

    platform::TextMeasurer::setShared(nullptr);  // the same relation with the real font
    // A new screen, so the button is built with the real measurer and not the fixed one.
    root = showRoot();
    root->setUpRightTitle(QStringLiteral("关闭"));
    const double measured =
        platform::TextMeasurer::shared()
            .boundingSize(QStringLiteral("关闭"), platform::Font::system(18), QSizeF(375, 10000))
            .width();
    // Whatever width the font gives, the button is that width plus 10 and ends at 375 - 10 = 365.
    EXPECT_DOUBLE_EQ(root->rightItem->width(), measured + 10);
    EXPECT_DOUBLE_EQ(root->rightItem->right(), 365);

    EXPECT_TRUE(tap(root->rightItem.get()));
    EXPECT_EQ(root->rightPresses, 1);
}

TEST_F(RPBaseViewControllerTest, RightImageButtonCallsTheOverridePoint)
{
    const auto root = showRoot();
    root->setUpRightBarItem();
    // The image button is a fixed 35 by 30 with its right edge at 375 - 10, so x = 375 - 45.
    EXPECT_EQ(root->rightItem->frame(), QRectF(375 - 45, 30, 35, 30));
    EXPECT_TRUE(root->rightItem->currentImage().isNull());  // the base names no right image
    EXPECT_TRUE(tap(root->rightItem.get()));
    EXPECT_EQ(root->rightPresses, 1);
}

// Returns the label of each HUD on the view, in the order hudsOn gives them. It also fails the
// calling test for any HUD that is not a text-only toast.
QStringList toastTexts(const platform::View *view)
{
    QStringList texts;
    for (const auto &hud : platform::ProgressHUD::hudsOn(view)) {
        EXPECT_EQ(hud->mode(), platform::ProgressHUD::Mode::Text);
        texts << hud->labelText();
    }
    return texts;
}

// Timeline: the first toast shows at 0 and the second at 0.5. At 0.99 both are up. At 1.0 the
// first hides and fades over kAnimationDuration. The second hides at 1.5 and has faded by 1.5 plus
// the same duration, which is where the last advance ends.
TEST_F(RPBaseViewControllerTest, TwoToastsEachGoOneSecondAfterTheyShowed)
{
    const auto root = showRoot();
    const platform::View *view = root->view().get();
    root->addMBHUDWithText(QStringLiteral("添加成功"));
    advance(0.5);
    root->addMBHUDWithText(QStringLiteral("删除成功"));
    EXPECT_EQ(toastTexts(view), QStringList({"添加成功", "删除成功"}));

    advance(0.49);  // 0.99 s after the first
    EXPECT_EQ(toastTexts(view).size(), 2);
    advance(0.01 + platform::ProgressHUD::kAnimationDuration);  // the first has hidden and faded out
    EXPECT_EQ(toastTexts(view), QStringList({"删除成功"}));
    advance(0.5);
    EXPECT_TRUE(toastTexts(view).isEmpty());
    // Faded toasts are removed from the view, so the bar is its only subview.
    EXPECT_TRUE(view->subviews().size() == 1u);  // only the bar is left
}

TEST_F(RPBaseViewControllerTest, ToastOnAnotherView)
{
    const auto root = showRoot();
    const auto other = platform::View::make(QRectF(0, 64, 375, 300));
    root->view()->addSubview(other);
    // A toast can target any view. It then shows there and not on the screen's own view.
    root->addMBHUDWithText(QStringLiteral("复制成功"), other.get());
    EXPECT_EQ(toastTexts(other.get()), QStringList({"复制成功"}));
    EXPECT_TRUE(toastTexts(root->view().get()).isEmpty());
    root->addMBHUDWithText(QStringLiteral("nowhere"), nullptr);  // no view: nothing shows, nothing breaks
}

// Installs a new app delegate for each test and clears it afterwards, so the current-screen record
// never reaches the next test.
class CurrentScreenTest : public RPBaseViewControllerTest {
protected:
    void SetUp() override
    {
        RPBaseViewControllerTest::SetUp();
        AppDelegate::setShared(std::make_shared<AppDelegate>());
    }
    void TearDown() override
    {
        AppDelegate::setShared(nullptr);
        RPBaseViewControllerTest::TearDown();
    }
    // vc is weak, so lock() yields null once the screen is gone.
    static std::shared_ptr<RPBaseViewController> current() { return AppDelegate::shared()->vc.lock(); }
};

TEST_F(CurrentScreenTest, ScreenAboutToAppearBecomesTheDelegatesCurrentScreen)
{
    const auto root = showRoot();
    EXPECT_EQ(current(), root);

    const auto second = std::make_shared<LogoScreen>();
    // Pushing without animation runs will-appear at once, so the pushed screen is current
    // immediately.
    navigation->pushViewController(second, false);
    EXPECT_EQ(current(), second);

    navigation->popViewController(false);
    EXPECT_EQ(current(), root);  // the screen below becomes current again

    const auto skipping = std::make_shared<UnrecordedScreen>();
    navigation->pushViewController(skipping, false);
    EXPECT_EQ(current(), root);  // a screen that replaces the step is never recorded
}

TEST_F(CurrentScreenTest, CurrentScreenIsHeldWeakly)
{
    const auto root = showRoot();
    auto second = std::make_shared<LogoScreen>();
    navigation->pushViewController(second, false);
    // Replacing the stack drops second. The screen put on top replaces the will-appear step, so
    // the record still points weakly at second.
    navigation->setViewControllers({root, std::make_shared<UnrecordedScreen>()}, false);
    // With the last strong reference gone, the weak record expires.
    second.reset();
    EXPECT_FALSE(current());  // the popped screen went away, and the delegate did not keep it
}

class RefusalTest : public RPBaseViewControllerTest {
protected:
    // A second screen pushed over the root, as a list whose first load is refused.
    std::shared_ptr<LogoScreen> pushSecond()
    {
        // The returned root is dropped, since the navigation controller keeps it alive.
        showRoot();
        auto second = std::make_shared<LogoScreen>();
        navigation->pushViewController(second, false);
        return second;
    }
};

TEST_F(RefusalTest, RefusalIsOneUntitledAlertWithTheMessageAndConfirm)
{
    const auto second = pushSecond();
    second->showRefusal(QStringLiteral("服务器开小差了"));
    // The same refusal again, while its alert is up, is the same failure to the shopper.
    second->showRefusal(QStringLiteral("服务器开小差了"));
    advance(0.5);
    ASSERT_EQ(visibleAlerts().size(), 1u);
    const auto alert = visibleAlerts().front();
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(alert->message(), "服务器开小差了");
    ASSERT_EQ(alert->numberOfButtons(), 1);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "确认");

    // Another message is another alert; confirming one keeps the screen.
    second->showRefusal(QStringLiteral("库存不足"));
    advance(0.5);
    EXPECT_EQ(visibleAlerts().size(), 2u);
    // A plain refusal's confirm only closes its alert, unlike showRefusalAndLeave.
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
    advance(platform::ViewController::kTransitionDuration);
    EXPECT_EQ(navigation->topViewController(), second);
}

TEST_F(RefusalTest, RefusalAndLeaveClosesTheScreenOnlyWhileItIsOnTop)
{
    const auto second = pushSecond();
    const auto third = std::make_shared<LogoScreen>();
    navigation->pushViewController(third, false);
    // Refused twice in one visit: the first confirm closes it, the second leaves the screen below.
    third->showRefusalAndLeave(QStringLiteral("商品不存在"));
    third->showRefusalAndLeave(QStringLiteral("商品不存在"));
    advance(0.5);
    // Unlike showRefusal, the same message twice here gives two alerts.
    ASSERT_EQ(visibleAlerts().size(), 2u);
    EXPECT_EQ(visibleAlerts().front()->title(), "");
    EXPECT_EQ(visibleAlerts().front()->message(), "商品不存在");
    ASSERT_EQ(visibleAlerts().front()->numberOfButtons(), 1);
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
    advance(platform::ViewController::kTransitionDuration);
    // The first confirm pops third, leaving second on top. The second confirm finds its screen no
    // longer on top, so it pops nothing and second stays.
    EXPECT_EQ(navigation->topViewController(), second);
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
    advance(platform::ViewController::kTransitionDuration);
    EXPECT_EQ(navigation->topViewController(), second);
}

TEST_F(RefusalTest, NoticeShowsItsTitleAndRunsItsFollowUpOnConfirm)
{
    showRoot();
    int closed = 0;
    // The follow-up must run only on the confirm tap, so it is counted as 0 while the alert is up.
    showConfirmAlert(QStringLiteral("提示"), QStringLiteral("选择你所爱哦"), [&closed] { ++closed; });
    advance(0.5);
    ASSERT_EQ(visibleAlerts().size(), 1u);
    EXPECT_EQ(visibleAlerts().front()->title(), "提示");
    EXPECT_EQ(visibleAlerts().front()->message(), "选择你所爱哦");
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
    advance(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(visibleAlerts().empty());
}

// The rest of the alert family: each member's title, its buttons in index order, and what a tap on one
// of them answers (the notice answers nothing; a confirm with cancel only its confirm; a choice alert
// the tapped button's index, cancel being 0).
TEST_F(RefusalTest, AlertFamilyOrdersItsButtonsAndAnswersOnlyWhatWasTapped)
{
    // Each case shows one alert, reads its title and buttons in index order, taps one by its title
    // and compares what the callbacks recorded.
    struct Case {
        const char *name;
        std::function<void(std::vector<int> &answers)> show;
        QString title;
        QStringList buttons;
        QString tapped;
        std::vector<int> answers;
    };
    // Shared by both choice cases. The choices are indexed after cancel at 0, so the first choice
    // is 1 and the second is 2.
    const auto chooseGender = [](std::vector<int> &answers) {
        showChoiceAlert(QString(), QString(), QStringLiteral("取消"),
                        {QStringLiteral("男"), QStringLiteral("女")},
                        [&answers](int index) { answers.push_back(index); });
    };
    const Case cases[] = {
        {"notice",
         [](std::vector<int> &) { showNotice(QStringLiteral("字符个数不能大于50")); },
         QStringLiteral("提示"),
         {QStringLiteral("确定")},
         QStringLiteral("确定"),
         {}},
        {"confirm with cancel, cancelled",
         [](std::vector<int> &answers) {
             // The confirm callback takes no index, so this case records 1 for a confirm. A cancel
             // records nothing.
             showConfirmWithCancel(QStringLiteral("提示"), QStringLiteral("是否确认删除"),
                                   QStringLiteral("取消"), QStringLiteral("确认"),
                                   [&answers] { answers.push_back(1); });
         },
         QStringLiteral("提示"),
         {QStringLiteral("取消"), QStringLiteral("确认")},
         QStringLiteral("取消"),
         {}},
        {"confirm with cancel, confirmed",
         [](std::vector<int> &answers) {
             showConfirmWithCancel(QString(), QStringLiteral("是否确认收货"), QStringLiteral("取消"),
                                   QStringLiteral("确认"), [&answers] { answers.push_back(1); });
         },
         QString(),
         {QStringLiteral("取消"), QStringLiteral("确认")},
         QStringLiteral("确认"),
         {1}},
        {"choice alert, the second choice",
         chooseGender,
         QString(),
         {QStringLiteral("取消"), QStringLiteral("男"), QStringLiteral("女")},
         QStringLiteral("女"),
         {2}},
        {"choice alert, cancelled",
         chooseGender,
         QString(),
         {QStringLiteral("取消"), QStringLiteral("男"), QStringLiteral("女")},
         QStringLiteral("取消"),
         {0}},
    };
    showRoot();
    // Each case must leave no alert up, since the next case asserts exactly one.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> answers;
        c.show(answers);
        advance(0.5);
        ASSERT_EQ(visibleAlerts().size(), 1u);
        const auto alert = visibleAlerts().front();
        EXPECT_EQ(alert->title(), c.title);
        QStringList buttons;
        for (int i = 0; i < alert->numberOfButtons(); ++i) buttons << alert->buttonTitleAtIndex(i);
        EXPECT_EQ(buttons, c.buttons);
        EXPECT_TRUE(tapAlertButton(c.tapped));
        advance(0.5);
        EXPECT_EQ(answers, c.answers);
        EXPECT_TRUE(visibleAlerts().empty());
    }
}

// The version is set before the review is shown. alertController says whether the confirm is
// expected to go through an alert controller.
struct LeaveReviewCase {
    const char *name;
    const char *systemVersion;
    bool alertController;
};

class LeaveReviewTest : public RPBaseViewControllerTest,
                        public ::testing::WithParamInterface<LeaveReviewCase> {
protected:
    // A review screen presented modally over a root screen.
    std::shared_ptr<LogoScreen> presentReview()
    {
        showRoot();
        auto review = std::make_shared<LogoScreen>();
        // Presented modally, so leaving the review means dismissing it, not popping it.
        navigation->presentViewController(review, false);
        return review;
    }
};

TEST_P(LeaveReviewTest, CancelKeepsTheScreenAndConfirmAnswersByTheSystemVersion)
{
    setSystemVersion(QString::fromUtf8(GetParam().systemVersion));
    const auto review = presentReview();

    // The same alert is shown twice: it is cancelled the first time and confirmed the second.
    review->sysVersionShowAlertView();
    advance(0.5);
    ASSERT_EQ(visibleAlerts().size(), 1u);
    EXPECT_EQ(visibleAlerts().front()->title(), "评价未完成，确定要离开？");
    EXPECT_EQ(visibleAlerts().front()->message(), "");
    EXPECT_EQ(visibleAlerts().front()->buttonTitleAtIndex(0), "取消");
    EXPECT_EQ(visibleAlerts().front()->buttonTitleAtIndex(1), "确定");
    EXPECT_TRUE(tapAlertButton(QStringLiteral("取消")));
    advance(0.5);
    // Cancel leaves the review presented.
    EXPECT_EQ(navigation->presentedViewController(), review.get());

    review->sysVersionShowAlertView();
    advance(0.5);
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确定")));
    advance(0.5);
    // With an alert controller, confirm dismisses the review and the screen's alert override
    // receives nothing. Without one, each tap reaches the override with its index (0 for cancel,
    // then 1 for confirm), and the review stays presented.
    if (GetParam().alertController) {
        EXPECT_EQ(navigation->presentedViewController(), nullptr);  // "确定" dismissed the review
        EXPECT_TRUE(review->alertAnswers.empty());
    } else {
        EXPECT_EQ(navigation->presentedViewController(), review.get());  // the screen answers itself
        EXPECT_EQ(review->alertAnswers, std::vector<int>({0, 1}));
    }
}

// Versions 9.0 and 8.0 take the alert-controller path, and 7.1 takes the alert-view path.
INSTANTIATE_TEST_SUITE_P(SystemVersions, LeaveReviewTest,
                         ::testing::Values(LeaveReviewCase{"system_9_0", "9.0", true},
                                           LeaveReviewCase{"system_8_0", "8.0", true},
                                           LeaveReviewCase{"system_7_1", "7.1", false}),
                         NameFromField());

}  // namespace
