/*
 * Tests AlertController presented from ScreenFixture screens. The alert it shows is an AlertView,
 * so the tests find it through AlertView::visibleAlerts() and tap its buttons by title. calls()
 * returns the appearance calls logged since it was last read, so each test reads it once before
 * presenting to start with an empty log. An empty log afterwards shows that the screen under the
 * alert never disappeared.
 */
#include "platform/ui/AlertController.h"

#include "platform/ui/AlertView.h"
#include "platform/ui/ScreenFixture.h"

using namespace platform;

namespace {

class AlertControllerTest : public ScreenFixture {
protected:
    // Cancel is added first and counted in cancelled; the confirm action runs whatever the test
    // passes in, which may be empty.
    std::shared_ptr<AlertController> leaveAlert(std::function<void()> onConfirm)
    {
        auto alert = std::make_shared<AlertController>("评价未完成，确定要离开？", "");
        alert->addAction({"取消", AlertAction::Style::Cancel, [this] { ++cancelled; }});
        alert->addAction({"确定", AlertAction::Style::Default, std::move(onConfirm)});
        return alert;
    }

    int cancelled = 0;
};

TEST_F(AlertControllerTest, PresentedOverAScreenThatStaysInView)
{
    const auto review = screen("Review");
    window->setRootViewController(review);
    calls();
    const auto alert = leaveAlert({});
    review->presentViewController(alert, true);
    advance(ViewController::kTransitionDuration);
    EXPECT_TRUE(calls().isEmpty());
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1u);
    const auto shown = AlertView::visibleAlerts().front();
    EXPECT_EQ(shown->title(), "评价未完成，确定要离开？");
    // Buttons appear in the order the actions were added.
    EXPECT_EQ(shown->buttonTitleAtIndex(0), "取消");
    EXPECT_EQ(shown->buttonTitleAtIndex(1), "确定");

    EXPECT_TRUE(tapChoiceButton("取消"));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(review->presentedViewController(), nullptr);
    EXPECT_TRUE(window->overlays().empty());
    EXPECT_TRUE(calls().isEmpty());
}

// The review screen's leave alert: "确定" dismisses the review screen itself, which works because the
// alert is gone before the handler runs.
TEST_F(AlertControllerTest, HandlerRunsAfterTheAlertClosedAndCanDismissItsPresenter)
{
    const auto list = screen("List");
    window->setRootViewController(list);
    const auto review = screen("Review");
    list->presentViewController(review, false);
    calls();
    // The confirm handler dismisses the very screen that presented the alert.
    review->presentViewController(leaveAlert([&] { review->dismissViewController(false); }), false);

    EXPECT_TRUE(tapChoiceButton("确定"));
    // The log shows only the review screen leaving, not the alert, and List gets its appear calls
    // before Review's did-disappear.
    EXPECT_EQ(calls(), QStringList({"Review will-disappear", "List will-appear", "List did-appear",
                                    "Review did-disappear"}));
    EXPECT_EQ(list->presentedViewController(), nullptr);
    EXPECT_TRUE(window->overlays().empty());
}

TEST_F(AlertControllerTest, DismissedFromCodeItIsNoLongerAVisibleAlert)
{
    const auto review = screen("Review");
    window->setRootViewController(review);
    review->presentViewController(leaveAlert({}), false);
    // Dismissing the presenter takes its alert down too, without running the cancel action.
    review->dismissViewController(false);
    EXPECT_TRUE(AlertView::visibleAlerts().empty());
    EXPECT_TRUE(window->overlays().empty());
    EXPECT_EQ(cancelled, 0);
}

}  // namespace
