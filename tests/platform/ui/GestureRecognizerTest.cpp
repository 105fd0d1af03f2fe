/*
 * Checks gesture recognisers on views placed by VisualFixture. A tap fires on lift unless the
 * finger wandered, recognisers on views that take no touches never fire, and recognising cancels
 * the view's touches unless told not to. Also covered: a button's own tap against an enclosing
 * recogniser, owner-bound actions, shouldBegin refusal, pan reports, and moving a recogniser
 * between views. tapOn() attaches a tap recogniser that counts into taps and returns it so a test
 * can tune it.
 */
#include "platform/ui/GestureRecognizer.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PanGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/VisualFixture.h"

using namespace platform;
using State = GestureRecognizer::State;

namespace {

class GestureRecognizerTest : public VisualFixture {
protected:
    std::shared_ptr<TapGestureRecognizer> tapOn(View &view)
    {
        auto tap = TapGestureRecognizer::make();
        tap->addAction([this](GestureRecognizer &) { ++taps; });
        view.addGestureRecognizer(tap);
        return tap;
    }

    int taps = 0;
};

TEST_F(GestureRecognizerTest, ATapFiresOnLiftUnlessTheFingerWandered)
{
    const auto area = addView(QRectF(0, 0, 200, 200));
    tapOn(*area);
    window->touch(QPointF(50, 50));
    EXPECT_EQ(taps, 1);
    window->drag(QPointF(50, 50), QPointF(58, 50), 4);  // within 10 points
    EXPECT_EQ(taps, 2);
    // A 30-point move is beyond the 10-point allowance, so neither drag counts.
    window->drag(QPointF(50, 50), QPointF(50, 80), 4);
    window->drag(QPointF(50, 50), QPointF(50, 80), 4);
    EXPECT_EQ(taps, 2);
    // Out and back again still fails: the tap gave up when the finger went away.
    window->touchDown(QPointF(50, 50));
    window->touchMove(QPointF(50, 90));
    // Lifting back at the start point still fails, because the tap gave up when the finger went 40
    // points away.
    window->touchUp(QPointF(50, 50));
    EXPECT_EQ(taps, 2);
}

TEST_F(GestureRecognizerTest, ARecogniserOnAViewThatTakesNoTouchesNeverFires)
{
    // A Label takes no touches until user interaction is turned on, so its recogniser sees
    // nothing.
    const auto label = makeView<Label>(QRectF(0, 0, 100, 40));
    root->addSubview(label);
    tapOn(*label);
    window->tap(label.get());
    EXPECT_EQ(taps, 0);
    label->setUserInteractionEnabled(true);
    window->tap(label.get());
    EXPECT_EQ(taps, 1);
}

TEST_F(GestureRecognizerTest, RecognisingCancelsTheTouchesOfTheViewUnlessToldNotTo)
{
    // root is cleared on each pass, so each pass sets up fresh views. taps keeps counting across
    // passes and reaches 2.
    for (const bool cancels : {true, false}) {
        root->removeAllSubviews();
        const auto area = addView(QRectF(0, 0, 200, 200));
        const auto row = makeView<TouchRecorder>(QRectF(0, 0, 200, 50));
        area->addSubview(row);
        tapOn(*area)->setCancelsTouchesInView(cancels);
        window->tap(row.get());
        const std::string last = cancels ? "cancelled" : "ended";
        EXPECT_EQ(row->events, (std::vector<std::string>{"began", last})) << cancels;
    }
    EXPECT_EQ(taps, 2);
}

TEST_F(GestureRecognizerTest, AButtonsOwnTapWinsOverATapRecogniserAroundIt)
{
    const auto panel = addView(QRectF(0, 0, 300, 300));
    tapOn(*panel);
    int presses = 0;
    const auto button = makeView<Button>(QRectF(10, 10, 100, 40));
    button->addAction([&presses](Button &) { ++presses; });
    panel->addSubview(button);

    // The button's action takes the tap and the panel's recogniser stays silent. (200, 200) lies
    // outside the button, so that touch reaches the panel.
    window->tap(button.get());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(taps, 0);
    window->touch(QPointF(200, 200));
    EXPECT_EQ(taps, 1);
    // A disabled button lets the recogniser have the tap.
    button->setEnabled(false);
    window->tap(button.get());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(taps, 2);
}

TEST_F(GestureRecognizerTest, AnActionWhoseOwnerIsGoneDoesNotRun)
{
    const auto area = addView(QRectF(0, 0, 100, 100));
    auto owner = std::make_shared<int>(0);
    auto tap = TapGestureRecognizer::make();
    int runs = 0;
    tap->addAction(owner, [&runs](GestureRecognizer &) { ++runs; });
    area->addGestureRecognizer(tap);
    window->tap(area.get());
    // After the owner is released, the second tap skips the action.
    owner.reset();
    window->tap(area.get());
    EXPECT_EQ(runs, 1);
}

TEST_F(GestureRecognizerTest, ShouldBeginCanRefuseAndTheViewThenKeepsItsTouches)
{
    const auto row = makeView<TouchRecorder>(QRectF(0, 0, 100, 100));
    root->addSubview(row);
    const auto tap = tapOn(*row);
    // With shouldBegin refusing, the tap never fires and the row's touches end normally rather
    // than being cancelled.
    tap->setShouldBegin([](GestureRecognizer &) { return false; });
    window->tap(row.get());
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(row->events, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(GestureRecognizerTest, APanReportsEveryStepWithTranslationLocationAndVelocity)
{
    const auto strip = addView(QRectF(100, 100, 100, 30));
    auto pan = PanGestureRecognizer::make();
    std::vector<State> states;
    std::vector<QPointF> translations;
    std::vector<QPointF> locations;
    QPointF velocity;
    pan->addAction([&](GestureRecognizer &recognizer) {
        auto &p = static_cast<PanGestureRecognizer &>(recognizer);
        states.push_back(p.state());
        velocity = p.velocity();
        translations.push_back(p.translation());
        locations.push_back(p.locationInView(strip.get()));
    });
    strip->addGestureRecognizer(pan);

    // 60 points to the left in 6 steps over 0.3 s of Clock time.
    window->drag(QPointF(150, 110), QPointF(90, 110), 6, 0.3);
    ASSERT_EQ(states.size(), 7u);  // begins on the first 10-point step, five changes, the end
    EXPECT_EQ(states.front(), State::Began);
    EXPECT_EQ(states[1], State::Changed);
    EXPECT_EQ(states.back(), State::Ended);
    EXPECT_EQ(translations.front(), QPointF(-10, 0));
    EXPECT_EQ(translations.back(), QPointF(-60, 0));
    // The end point (90, 110) minus the strip's origin (100, 100) gives (−10, 10) in the strip's
    // coordinates.
    EXPECT_EQ(locations.back(), QPointF(-10, 10));  // beyond the view's left edge
    EXPECT_NEAR(velocity.x(), -200, 1e-6);          // 10 points every 0.05 s
    EXPECT_EQ(pan->state(), State::Possible);       // ready for the next sequence
}

TEST_F(GestureRecognizerTest, APanTakesTheTouchFromAButtonItStartsOn)
{
    const auto strip = addView(QRectF(0, 0, 300, 100));
    auto pan = PanGestureRecognizer::make();
    int pans = 0;
    pan->addAction([&pans](GestureRecognizer &) { ++pans; });
    strip->addGestureRecognizer(pan);
    int presses = 0;
    const auto button = makeView<Button>(QRectF(0, 0, 300, 100));
    button->addAction([&presses](Button &) { ++presses; });
    strip->addSubview(button);

    // Dragging 50 points across the button lets the pan take the touch. The button gets no press
    // and is not left highlighted, and a plain tap afterwards still presses it.
    window->drag(QPointF(100, 50), QPointF(150, 50), 5);
    EXPECT_GT(pans, 0);
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(button->isHighlighted());
    window->tap(button.get());
    EXPECT_EQ(presses, 1);
}

TEST_F(GestureRecognizerTest, ARecogniserMovesToTheViewItIsAddedTo)
{
    const auto first = addView(QRectF(0, 0, 50, 50));
    const auto second = addView(QRectF(50, 0, 50, 50));
    const auto tap = tapOn(*first);
    // Adding the recogniser to second takes it off first, so only the tap on second counts.
    second->addGestureRecognizer(tap);
    EXPECT_TRUE(first->gestureRecognizers().empty());
    EXPECT_EQ(tap->view(), second.get());
    window->tap(first.get());
    window->tap(second.get());
    EXPECT_EQ(taps, 1);
}

}  // namespace
