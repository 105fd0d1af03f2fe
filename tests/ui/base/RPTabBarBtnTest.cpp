/*
 * Checks the tab bar button's layout and its selected look. For two button sizes it splits the
 * content rect into icon and title rects. It then compares the title colour and picture before and
 * after selection, reading colours back as CSS text.
 */
#include "ui/base/RPTabBarBtn.h"

#include <gtest/gtest.h>

#include "platform/text/TextMeasurer.h"

#include "ui/base/UIColorHex.h"
#include "ui/base/UiBaseTestSupport.h"

#include "support/ScreenTestBase.h"

namespace {

class RPTabBarBtnTest : public ScreenTestBase {};

TEST_F(RPTabBarBtnTest, IconAboveTitleBySize)
{
    useFixedTextMeasurer();  // "首页" at 13 points is 26 wide
    struct Case {
        QSizeF size;
        QRectF image;
        QRectF title;
    };
    // The title is centred across the width, (125 − 26) / 2 = 49.5 and (60 − 26) / 2 = 17, and
    // starts two points under the icon: 5 + 22 + 2 = 29 and 5 + 33 + 2 = 40.
    for (const Case &c : {Case{QSizeF(125, 49), QRectF(48, 5, 22, 22), QRectF(49.5, 29, 26, 13)},
                          Case{QSizeF(60, 60), QRectF(10, 5, 33, 33), QRectF(17, 40, 26, 13)}}) {
        RPTabBarBtn button(QRectF(QPointF(), c.size));
        button.setIcon(QStringLiteral("tab首页"), QStringLiteral("首页"), QStringLiteral("tab首页选中"));
        const QRectF content = button.contentRect(button.bounds());
        EXPECT_EQ(button.imageRect(content), c.image) << c.size.width();
        EXPECT_EQ(button.titleRect(content), c.title) << c.size.width();
    }
}

TEST_F(RPTabBarBtnTest, SelectedLookIsYellowWithTheSelectedIcon)
{
    RPTabBarBtn button(QRectF(0, 0, 80, 49));
    button.setIcon(QStringLiteral("tab日报"), QStringLiteral("日报"), QStringLiteral("tab日报选中"));
    EXPECT_EQ(button.titleFont(), platform::Font::system(13));
    EXPECT_EQ(UIColorHex::cssString(button.currentTitleColor()), "#333333");
    EXPECT_TRUE(samePicture(button.currentImage(), QStringLiteral("tab日报")));
    // Selecting swaps the title colour and the picture but keeps the title text.
    button.setSelected(true);
    EXPECT_EQ(UIColorHex::cssString(button.currentTitleColor()), "#ffde00");
    EXPECT_TRUE(samePicture(button.currentImage(), QStringLiteral("tab日报选中")));
    EXPECT_EQ(button.currentTitle(), "日报");
}

}  // namespace
