/*
 * Tests ActionSheet on the screen fixture: the order of button indices, taps that report an index
 * and close the sheet, and the slide in from the bottom edge of the 375 by 667 window. The
 * fixture's advance() moves animation time, so the tests step through kSlideDuration to see where
 * the panel is partway and at the end.
 */
#include "platform/ui/ActionSheet.h"

#include "platform/ui/ScreenFixture.h"

using namespace platform;

namespace {

class ActionSheetTest : public ScreenFixture {};

TEST_F(ActionSheetTest, IndicesPutTheDestructiveButtonFirstAndCancelLast)
{
    struct Case {
        QString title;
        QString cancel;
        QString destructive;
        QStringList others;
        QStringList expected;
    };
    // With a destructive title, that title takes index 0; other titles follow in the given order,
    // and cancel always takes the last index.
    const Case cases[] = {
        {"是否退出登录？", "否", "是", {}, {"是", "否"}},
        {"", "关闭", "", {"收货", "查看物流信息"}, {"收货", "查看物流信息", "关闭"}},
        {"", "取消", "", {"打开照相机", "从手机相册获取"}, {"打开照相机", "从手机相册获取", "取消"}},
    };
    for (const auto &c : cases) {
        for (int index = 0; index < c.expected.size(); ++index) {
            SCOPED_TRACE(c.expected[index].toStdString());
            std::vector<int> reported;
            // A fresh sheet is made for each index, since a tap closes the sheet it lands on.
            const auto sheet = makeView<ActionSheet>(c.title, c.cancel, c.destructive, c.others,
                                                     [&](int tapped) { reported.push_back(tapped); });
            sheet->show();
            EXPECT_EQ(sheet->cancelButtonIndex(), c.expected.size() - 1);
            EXPECT_EQ(sheet->destructiveButtonIndex(), c.destructive.isEmpty() ? -1 : 0);
            EXPECT_TRUE(tapChoiceButton(c.expected[index]));
            EXPECT_EQ(reported, std::vector({index}));
            // A tapped sheet leaves visibleSheets at once, while its overlay stays until the slide
            // down has run.
            EXPECT_TRUE(ActionSheet::visibleSheets().empty());
            advance(ActionSheet::kSlideDuration);
            EXPECT_TRUE(window->overlays().empty());
        }
    }
}

TEST_F(ActionSheetTest, SlidesUpFromTheBottomEdgeAndBackDown)
{
    const auto host = View::make(window->bounds());
    window->rootView()->addSubview(host);
    const auto sheet = makeView<ActionSheet>("", "退出", "", QStringList{"选择照片", "相机"});
    sheet->showInView(host.get());
    ASSERT_EQ(ActionSheet::visibleSheets(), std::vector({sheet}));
    const auto panel = sheet->subviews().front();
    // The panel starts with its top at the window's bottom edge, 667, and after the slide it rests
    // kMargin above that edge, inset by kMargin on each side.
    EXPECT_EQ(panel->presentationFrame().top(), 667);
    advance(ActionSheet::kSlideDuration);
    EXPECT_EQ(panel->presentationFrame().bottom(), 667 - ActionSheet::kMargin);
    EXPECT_EQ(panel->frame().width(), 375 - 2 * ActionSheet::kMargin);

    sheet->dismissWithClickedButtonIndex(sheet->cancelButtonIndex(), true);
    advance(ActionSheet::kSlideDuration / 2);
    // Halfway through the slide down, the panel sits lower than where it rested; after the full
    // slide the sheet has left the window.
    EXPECT_GT(panel->presentationFrame().bottom(), 667 - ActionSheet::kMargin);
    advance(ActionSheet::kSlideDuration / 2);
    EXPECT_EQ(sheet->window(), nullptr);
}

}  // namespace
