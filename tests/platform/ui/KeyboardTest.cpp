/*
 * Checks the shared Keyboard as text fields in a 320 × 480 window gain and lose first responder.
 * `first` lies inside `form` and `second` lies outside it. Every will-show, will-hide and did-hide
 * notification is recorded in `posted` as its name and frame, and each must carry
 * kAnimationDuration. With the clock manual, did-hide can follow only when a test advances time.
 */
#include "platform/ui/Keyboard.h"

#include <gtest/gtest.h>

#include <QImage>

#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::shared().setManual(true);
        screen::setSize(320, 480);
        form->addSubview(first);
        window.rootView()->addSubview(form);
        window.rootView()->addSubview(second);
        // The handler asserts the duration in every notification, so a wrong duration fails
        // whichever test posted it.
        for (const char *name : {Keyboard::kWillShowNotification, Keyboard::kWillHideNotification,
                                 Keyboard::kDidHideNotification})
            NotificationCenter::defaultCenter().addObserver(observer, name, [this](const Notification &n) {
                posted.push_back({n.name, Keyboard::frameFrom(n)});
                EXPECT_EQ(Keyboard::animationDurationFrom(n), Keyboard::kAnimationDuration);
            });
    }
    // Ends editing so the shared Keyboard carries no first responder into the next test.
    void TearDown() override { Keyboard::shared().endEditing(); }

    Window window{QSizeF(320, 480)};
    std::shared_ptr<View> form = View::make(QRectF(0, 0, 320, 200));
    std::shared_ptr<TextField> first = makeView<TextField>(QRectF(20, 100, 280, 40));
    std::shared_ptr<TextField> second = makeView<TextField>(QRectF(20, 300, 280, 40));
    // Only its identity matters, as the observer key passed to addObserver.
    std::shared_ptr<int> observer = std::make_shared<int>();
    std::vector<std::pair<QString, QRectF>> posted;
};

TEST_F(KeyboardTest, MovingToAnotherInputKeepsTheKeyboardUp)
{
    first->becomeFirstResponder();
    second->becomeFirstResponder();

    EXPECT_FALSE(first->isFirstResponder());
    EXPECT_EQ(Keyboard::shared().firstResponder(), second.get());
    // Exactly two will-show notifications and no will-hide between them, so switching inputs never
    // posts a hide.
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[0].first, Keyboard::kWillShowNotification);
    EXPECT_EQ(posted[1].first, Keyboard::kWillShowNotification);
    EXPECT_EQ(posted[1].second, QRectF(0, 480, 320, 0)) << "the desktop's own keyboard takes no room";
    EXPECT_EQ(Keyboard::shared().frame(), posted[1].second);
}

TEST_F(KeyboardTest, EndEditingReachesOnlyInputsInsideTheView)
{
    second->becomeFirstResponder();
    // `second` is outside `form`, so it keeps first responder although the call returns true.
    EXPECT_TRUE(Keyboard::shared().endEditing(form.get()));
    EXPECT_TRUE(second->isFirstResponder()) << "outside the form";

    first->becomeFirstResponder();
    EXPECT_TRUE(Keyboard::shared().endEditing(form.get()));
    EXPECT_FALSE(first->isFirstResponder());
    EXPECT_FALSE(Keyboard::shared().isShown());
    EXPECT_EQ(Keyboard::shared().frame(), QRectF());
    EXPECT_EQ(posted.back().first, Keyboard::kWillHideNotification);
    EXPECT_EQ(posted.back().second, QRectF(0, 480, 320, 0)) << "down below the screen";
}

TEST_F(KeyboardTest, DidHideFollowsOnceTheKeyboardIsDownUnlessItCameBack)
{
    first->becomeFirstResponder();
    first->resignFirstResponder();
    // Advancing to 0.01 short of the animation's end leaves will-hide as the latest notification.
    Clock::shared().advance(Keyboard::kAnimationDuration - 0.01);
    EXPECT_EQ(posted.back().first, Keyboard::kWillHideNotification);
    Clock::shared().advance(0.01);
    EXPECT_EQ(posted.back().first, Keyboard::kDidHideNotification);
    EXPECT_EQ(posted.back().second, QRectF(0, 480, 320, 0));

    // The keyboard hides and then shows again before the hide animation ends. After a full second
    // the latest notification is still will-show, so the pending did-hide never fires.
    first->becomeFirstResponder();
    first->resignFirstResponder();
    second->becomeFirstResponder();
    Clock::shared().advance(1);
    EXPECT_EQ(posted.back().first, Keyboard::kWillShowNotification) << "up again before it was down";
}

TEST_F(KeyboardTest, AnInputViewAndItsBarTakeTheKeyboardsPlace)
{
    auto picker = View::make(QRectF(0, 0, 320, 100));
    auto bar = View::make(QRectF(0, 0, 320, 30));
    first->setInputView(picker);
    first->setInputAccessoryView(bar);
    first->becomeFirstResponder();

    // Picker (100) plus bar (30) make a 130-point frame at y = 480 − 130 = 350. The bar sits on
    // top at 350 and the picker below it at 380.
    EXPECT_EQ(posted.back().second, QRectF(0, 480 - 130, 320, 130));
    ASSERT_NE(picker->superview(), nullptr);
    EXPECT_EQ(picker->convertToWindow(QPointF()), QPointF(0, 480 - 100));
    EXPECT_EQ(bar->convertToWindow(QPointF()), QPointF(0, 480 - 130));

    // White on white, each still shows where it begins: a line runs along the top of the bar and of
    // the picker under it.
    window.rootView()->setBackgroundColor(Qt::white);
    // y = 480 − 115 = 365 lies between the two top lines at 350 and 380, so it must stay white.
    picker->setBackgroundColor(Qt::white);
    bar->setBackgroundColor(Qt::white);
    QImage drawn(320, 480, QImage::Format_ARGB32);
    window.render(drawn);
    EXPECT_NE(drawn.pixelColor(160, 480 - 130), QColor(Qt::white)) << "the bar's top";
    EXPECT_NE(drawn.pixelColor(160, 480 - 100), QColor(Qt::white)) << "the picker's top";
    EXPECT_EQ(drawn.pixelColor(160, 480 - 115), QColor(Qt::white)) << "inside the bar";

    // Resigning takes both views back out of the hierarchy.
    first->resignFirstResponder();
    EXPECT_EQ(picker->superview(), nullptr);
    EXPECT_EQ(bar->superview(), nullptr);
}

TEST_F(KeyboardTest, TheInputLanguageCanBeSetForTests)
{
    Keyboard::shared().setPrimaryLanguage(Keyboard::kSimplifiedChinese);
    EXPECT_EQ(Keyboard::shared().primaryLanguage(), "zh-Hans");
    // An empty language falls back to a non-empty default rather than staying empty.
    Keyboard::shared().setPrimaryLanguage(QString());
    EXPECT_FALSE(Keyboard::shared().primaryLanguage().isEmpty());
}

}  // namespace
