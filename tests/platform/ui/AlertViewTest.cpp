/*
 * Tests AlertView shown through the screen fixture: button indices with cancel first, which labels
 * appear with and without a title, dismissal from code, and alerts stacked on one another.
 * shownAlert() records every index passed to the completion in reported, so each check compares
 * what a tap reported with the index expected. visibleAlerts() lists shown alerts oldest first,
 * and an alert's window overlay stays until animation time has passed.
 */
#include "platform/ui/AlertView.h"

#include "platform/ui/Label.h"
#include "platform/ui/ScreenFixture.h"

using namespace platform;

namespace {

class AlertViewTest : public ScreenFixture {
protected:
    // An alert that records the indices its completion gets.
    std::shared_ptr<AlertView> shownAlert(const QString &title, const QString &message, const QString &cancel,
                                          const QStringList &others)
    {
        auto alert = makeView<AlertView>(title, message, cancel, others,
                                         [this](int index) { reported.push_back(index); });
        alert->show();
        return alert;
    }

    // For each subview, its own label text comes before the texts found beneath it, so texts come
    // out in tree order.
    static QStringList labelTexts(const View &view)
    {
        QStringList texts;
        for (const auto &subview : view.subviews()) {
            if (const auto *label = dynamic_cast<const Label *>(subview.get())) {
                texts.append(label->text());
            }
            texts.append(labelTexts(*subview));
        }
        return texts;
    }

    std::vector<int> reported;
};

TEST_F(AlertViewTest, TapHidesTheAlertAndReportsTheButtonIndexWithCancelFirst)
{
    struct Case {
        QString cancel;
        QStringList others;
        QString tapped;
        int index;
    };
    // A cancel title, when given, is index 0 and other titles follow from 1; with no cancel, the
    // first other title takes 0 and cancelButtonIndex is -1.
    const Case cases[] = {
        {"取消", {"确认"}, "取消", 0},
        {"取消", {"确认"}, "确认", 1},
        {"", {"确认"}, "确认", 0},
        {"取消", {"男", "女"}, "女", 2},
        {"残忍拒绝", {"立即更新"}, "残忍拒绝", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tapped.toStdString());
        reported.clear();
        const auto alert = shownAlert("提示", "是否确认删除", c.cancel, c.others);
        EXPECT_EQ(alert->cancelButtonIndex(), c.cancel.isEmpty() ? -1 : 0);
        EXPECT_EQ(alert->buttonTitleAtIndex(c.index), c.tapped);
        ASSERT_EQ(AlertView::visibleAlerts(), std::vector({alert}));

        EXPECT_TRUE(tapChoiceButton(c.tapped));
        EXPECT_EQ(reported, std::vector({c.index}));
        EXPECT_TRUE(AlertView::visibleAlerts().empty());
        // The alert leaves visibleAlerts on the tap itself; its overlay is gone only once
        // animation time has passed.
        advance(1);
        EXPECT_TRUE(window->overlays().empty());
    }
}

TEST_F(AlertViewTest, ShowsATitleLineOnlyWhenThereIsATitle)
{
    const auto untitled = shownAlert("", "请检查网络哦亲", "确认", {});
    EXPECT_EQ(labelTexts(*untitled), QStringList({"请检查网络哦亲"}));
    const auto titled =
        shownAlert("检测到新版本", "亲，如梵君更新了新版本赶紧试一下吧", "残忍拒绝", {"立即更新"});
    EXPECT_EQ(labelTexts(*titled), QStringList({"检测到新版本", "亲，如梵君更新了新版本赶紧试一下吧"}));

    const auto &panel = *titled->subviews().front();
    // Both alerts are kWidth wide and centred in the window; the titled one is taller by its title
    // line.
    EXPECT_EQ(panel.frame().width(), AlertView::kWidth);
    EXPECT_EQ(panel.frame().center(), window->bounds().center());
    EXPECT_GT(panel.frame().height(), untitled->subviews().front()->frame().height());
}

TEST_F(AlertViewTest, DismissFromCodeHidesWithoutCallingTheCompletion)
{
    const auto alert = shownAlert("检测到最新版本", "现版本太低无法使用,请前往更新", "立即更新", {});
    // The tag set before dismissal is still there afterwards.
    alert->setTag(10000);
    // Dismissing from code does not call the completion, even though index 0 is given.
    alert->dismissWithClickedButtonIndex(0, true);
    EXPECT_FALSE(alert->isVisible());
    EXPECT_TRUE(AlertView::visibleAlerts().empty());
    // The hidden alert no longer takes taps, so no button with that title is found.
    EXPECT_FALSE(tapChoiceButton("立即更新"));
    advance(1);
    EXPECT_TRUE(window->overlays().empty());
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(alert->tag(), 10000);
}

TEST_F(AlertViewTest, AlertsStackWithTheNewestInFront)
{
    const auto first = shownAlert("检测到最新版本", "现版本太低无法使用,请前往更新", "立即更新", {});
    advance(5);
    const auto reminder = shownAlert("检测到最新版本", "现版本太低无法使用,请前往更新", "立即更新", {});
    EXPECT_EQ(AlertView::visibleAlerts(), std::vector({first, reminder}));
    // The newest alert is last among the overlays, so it covers the first.
    EXPECT_EQ(window->overlays().back(), reminder);

    // The front alert covers the one behind: a tap reaches only the front one.
    std::vector<int> firstReported;
    // The completion can be replaced after the alert is shown.
    first->setCompletion([&](int index) { firstReported.push_back(index); });
    EXPECT_TRUE(tapChoiceButton("立即更新"));
    EXPECT_EQ(reported, std::vector({0}));
    EXPECT_TRUE(firstReported.empty());
    EXPECT_EQ(AlertView::visibleAlerts(), std::vector({first}));

    // Once the front alert has closed, a tap on the same title reaches the first alert and reports
    // index 0 through its new completion.
    EXPECT_TRUE(tapChoiceButton("立即更新"));
    EXPECT_EQ(firstReported, std::vector({0}));
}

}  // namespace
