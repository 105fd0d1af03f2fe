/*
 * Drives the custom tab bar inside the base tab bar controller. SetUp registers three empty
 * scenes, shows the controller, takes its bar and records every HomeTab and reportTab post as
 * "name object". Tests tap buttons or post clickTag through run, then compare the recorded posts,
 * the controller's selected index and the bar's oneClick, which clickTag sets and taps update. The
 * retap cases show that only a tap on the tab oneClick already names posts, and only for the first
 * two tabs.
 */
#include "ui/base/RPTabBarV.h"

#include <gtest/gtest.h>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Storyboard.h"

#include "ui/base/RPBaseTabBarC.h"
#include "ui/base/UiBaseTestSupport.h"

#include "support/ScreenTestBase.h"

namespace {

class RPTabBarVTest : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        // Each scene name maps to a factory of plain view controllers, so loading any of these
        // scenes yields an empty screen.
        for (const QString name : {"Home", "Report", "PersonCenter"}) {
            platform::Storyboard::registerScene(name, name,
                                                [] { return std::make_shared<platform::ViewController>(); });
        }
        tabFrame = std::make_shared<RPBaseTabBarC>();
        show(tabFrame);
        bar = tabFrame->tabbarView;
        // The listener pointer is the token both observers are filed under, and it lives as long
        // as the fixture.
        for (const QString name : {"HomeTab", "reportTab"}) {
            platform::NotificationCenter::defaultCenter().addObserver(
                listener, name,
                [this](const platform::Notification &n) { posts << n.name + " " + n.object.text(); });
        }
    }

    // Runs one step of a sequence: "0".."2" taps that tab's button, "clickTag:x" posts `clickTag` with x.
    void run(const QString &step)
    {
        // mid(9) drops the nine characters of "clickTag:", so "clickTag:7" posts the text "7".
        if (step.startsWith(QStringLiteral("clickTag:"))) {
            platform::NotificationCenter::defaultCenter().post(QStringLiteral("clickTag"), step.mid(9));
            return;
        }
        const int tag = step.toInt();
        // A fatal failure here only leaves run; the calling case goes on with its next step.
        ASSERT_TRUE(tap(bar->tabs.at(tag).get())) << step.toStdString();
        EXPECT_EQ(tabFrame->selectedIndex(), tag);
    }

    std::shared_ptr<RPBaseTabBarC> tabFrame;
    std::shared_ptr<RPTabBarV> bar;
    std::shared_ptr<int> listener = std::make_shared<int>();
    QStringList posts;
};

TEST_F(RPTabBarVTest, ThreeTabButtonsCoverTheTabBarWithHomeSelected)
{
    EXPECT_EQ(bar->superview(), tabFrame->tabBarView().get());
    EXPECT_EQ(bar->frame(), QRectF(0, 0, 375, 49));
    window().layoutIfNeeded();
    ASSERT_EQ(bar->tabs.size(), 3u);
    const QStringList titles = {"首页", "日报", "我的"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar->tabs[i]->tag(), i);
        EXPECT_EQ(bar->tabs[i]->currentTitle(), titles[i]);
        // 375 / 3 = 125, so button i spans x from 125·i to 125·(i + 1).
        EXPECT_EQ(bar->tabs[i]->frame(), QRectF(125 * i, 0, 125, 49));
        EXPECT_EQ(bar->tabs[i]->isSelected(), i == 0);
    }
    EXPECT_EQ(bar->homeBtn.lock(), bar->tabs[0]);
    EXPECT_EQ(bar->reportBtn.lock(), bar->tabs[1]);
    EXPECT_EQ(bar->myBtn.lock(), bar->tabs[2]);
    // oneClick starts at 0, the index of the home tab that is shown first.
    EXPECT_EQ(bar->oneClick, 0);
}

struct RetapCase {
    const char *name;
    QStringList steps;
    QStringList posts;
    int oneClick;
};

TEST_F(RPTabBarVTest, RetapOfTheShownTabAsksItsListToGoBackToTheTop)
{
    // Out-of-range values from clickTag stick: later taps neither post nor change oneClick, yet
    // run still checks that each tap switches the tab.
    const std::vector<RetapCase> cases = {
        {"home at start", {"0"}, {"HomeTab 0"}, 0},
        {"report twice", {"1", "1"}, {"reportTab 1"}, 1},
        {"report, home", {"1", "0"}, {}, 0},
        {"personal centre, home, home", {"2", "0", "0"}, {"HomeTab 0"}, 0},
        {"personal centre twice", {"2", "2"}, {}, 2},
        {"cart switched to report", {"clickTag:1", "1"}, {"reportTab 1"}, 1},
        {"personal centre, report", {"2", "1"}, {}, 1},
        {"text that is not a number reads as home", {"2", "clickTag:abc", "0"}, {"HomeTab 0"}, 0},
        {"out of range: no post, no change", {"clickTag:7", "0", "1", "2"}, {}, 7},
        {"negative: no post, no change", {"clickTag:-1", "1", "1"}, {}, -1},
    };
    for (const RetapCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from home with oneClick 0 and no posts, since the fixture is shared
        // across the loop.
        bar->oneClick = 0;
        tabFrame->setSelectedIndex(0);
        posts.clear();
        for (const QString &step : c.steps) {
            run(step);
        }
        EXPECT_EQ(posts, c.posts);
        EXPECT_EQ(bar->oneClick, c.oneClick);
    }
}

TEST_F(RPTabBarVTest, ClickTagTakesTheTextOfANumberToo)
{
    // clickTag is posted with an integer object here rather than text.
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("clickTag"), 2);
    EXPECT_EQ(bar->oneClick, 2);
}

TEST_F(RPTabBarVTest, TappedButtonIsTheOnlySelectedOne)
{
    run(QStringLiteral("2"));
    EXPECT_EQ(bar->selectedBtn, bar->tabs[2]);
    EXPECT_EQ(bar->normalBtn, bar->tabs[2]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bar->tabs[i]->isSelected(), i == 2);
    }
}

TEST_F(RPTabBarVTest, MarkingATabFromCodeDoesNotSwitchIt)
{
    tabFrame->setSelectedIndex(1);
    // setCustomTabBarWithIndex only marks buttons: the controller keeps index 1 even after button
    // 2 is marked.
    bar->setCustomTabBarWithIndex(1);
    EXPECT_EQ(bar->selectedBtn, bar->tabs[1]);
    EXPECT_EQ(bar->normalBtn, bar->tabs[1]);
    EXPECT_FALSE(bar->tabs[0]->isSelected());
    EXPECT_TRUE(bar->tabs[1]->isSelected());

    bar->setCustomTabBarWithIndex(2);
    EXPECT_EQ(tabFrame->selectedIndex(), 1);
    EXPECT_TRUE(bar->tabs[2]->isSelected());
    EXPECT_FALSE(bar->tabs[1]->isSelected());
}

TEST_F(RPTabBarVTest, BarWithoutASelectBlockOnlyMarksTheButton)
{
    // A bar loaded on its own has no select block, so tabTabAction marks the button and posts
    // nothing.
    const auto loose = RPTabBarV::loadFromNib();
    loose->tabTabAction(*loose->tabs[0]);
    EXPECT_TRUE(posts.isEmpty());
    EXPECT_TRUE(loose->tabs[0]->isSelected());
}

TEST_F(RPTabBarVTest, ReleasedBarStopsObservingClickTag)
{
    std::weak_ptr<RPTabBarV> weak;
    {
        const auto loose = RPTabBarV::loadFromNib();
        weak = loose;
    }
    // Nothing is checked after the post; the test passes as long as posting clickTag does not
    // touch the released bar.
    EXPECT_TRUE(weak.expired());
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("clickTag"), QStringLiteral("1"));
}

}  // namespace
