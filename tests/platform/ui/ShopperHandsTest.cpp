/*
 * Checks that ShopperHands, built over a window, delivers clicks and typing to real views and,
 * when it cannot, explains why. The fixture puts a button and a text field on the root view, puts
 * the clock in manual mode, and creates the hands last. A click returns a gtest AssertionResult
 * whose message names whatever blocks it. Typing has no target until a click has given a field
 * focus.
 */
#include "support/ShopperHands.h"

#include <gtest/gtest.h>

#include "platform/foundation/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

// The end-to-end walks' hands on a shown window: what they click and type reaches the views through
// Qt's input events, and what they cannot reach they say.
class ShopperHandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::shared().setManual(true);
        window.rootView()->addSubview(button);
        window.rootView()->addSubview(field);
        button->setTitle(QStringLiteral("确认"));
        // Counts each action delivered to the button, so a click that a cover blocks can be shown
        // to reach nothing.
        button->addAction([this](Button &) { ++clicks; });
        hands = std::make_unique<ShopperHands>(window);
    }

    Window window{QSizeF(375, 667)};
    std::shared_ptr<Button> button = makeView<Button>(QRectF(20, 100, 100, 40));
    std::shared_ptr<TextField> field = makeView<TextField>(QRectF(20, 200, 200, 30));
    std::unique_ptr<ShopperHands> hands;
    int clicks = 0;
};

TEST_F(ShopperHandsTest, AClickReachesTheButtonOrSaysWhatCoversIt)
{
    ASSERT_TRUE(hands->click(button.get()));
    EXPECT_EQ(clicks, 1);

    // The 375-wide cover spans y 90 to 150 and hides the whole button (y 100 to 140). The reported
    // point (70, 120) is the button's centre: 20 + 100/2 and 100 + 40/2.
    auto cover = makeView<Button>(QRectF(0, 90, 375, 60));
    cover->setTitle(QStringLiteral("挡住"));
    window.rootView()->addSubview(cover);
    const testing::AssertionResult covered = hands->click(button.get());
    EXPECT_FALSE(covered);
    EXPECT_NE(std::string(covered.message()).find("covered at (70, 120) by platform::Button \"挡住\""),
              std::string::npos)
        << covered.message();
    EXPECT_EQ(clicks, 1) << "the covered button got nothing";

    // A hidden button cannot be clicked either, so the click fails instead of counting.
    button->setHidden(true);
    EXPECT_FALSE(hands->click(button.get()));
}

TEST_F(ShopperHandsTest, TypingGoesToTheClickedFieldAndNowhereElse)
{
    // Before any field has been clicked there is nothing to type into, and the result says so.
    const testing::AssertionResult nowhere = hands->type(QStringLiteral("x"));
    EXPECT_FALSE(nowhere);
    EXPECT_NE(std::string(nowhere.message()).find("nothing takes typing"), std::string::npos)
        << nowhere.message();

    ASSERT_TRUE(hands->click(field.get()));
    // Latin letters, a digit, a space and CJK characters all arrive in the field unchanged.
    ASSERT_TRUE(hands->type(QStringLiteral("Ab1 小梵")));
    EXPECT_EQ(field->text(), QStringLiteral("Ab1 小梵"));
    // clearField empties the field that the earlier click focused.
    ASSERT_TRUE(hands->clearField());
    EXPECT_EQ(field->text(), QString());
}

}  // namespace
