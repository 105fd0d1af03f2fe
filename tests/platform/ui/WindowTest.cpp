/*
 * Checks Window: screenshots and scaled rendering, overlays above the root view, the key window,
 * views losing a destroyed window, touch sequences and taps routed by hit testing, wheel routing
 * to ancestors, and the host widget turning Qt mouse and wheel events into touches and scrolling.
 */
#include "platform/ui/Window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QWidget>

#include "platform/ui/Button.h"
#include "platform/ui/VisualFixture.h"

using namespace platform;

namespace {

class WindowTest : public VisualFixture {};

TEST_F(WindowTest, ScreenshotWritesAPngOfTheWindowsSize)
{
    addView(QRectF(0, 0, 320, 100), Qt::yellow);
    QTemporaryDir dir;
    // The shots subdirectory does not exist in the fresh temporary directory, so screenshot must
    // create it.
    const QString path = dir.filePath("shots/home.png");
    ASSERT_TRUE(window->screenshot(path));
    const QImage image(path);
    EXPECT_EQ(image.size(), QSize(320, 480));
    EXPECT_TRUE(colorNear(image.pixelColor(10, 10), Qt::yellow));
    EXPECT_TRUE(colorNear(image.pixelColor(10, 200), Qt::white));
}

TEST_F(WindowTest, RenderingIntoALargerImageScalesThePicture)
{
    addView(QRectF(0, 0, 10, 10), Qt::red);
    // Twice the window's size, so the 10-point square covers 20 pixels: 18 is inside and 22
    // outside.
    QImage image(640, 960, QImage::Format_ARGB32_Premultiplied);
    window->render(image);
    EXPECT_TRUE(colorNear(image.pixelColor(18, 18), Qt::red));
    EXPECT_TRUE(colorNear(image.pixelColor(22, 22), Qt::white));
}

TEST_F(WindowTest, OverlaysLieAboveTheRootFrontMostLast)
{
    const auto below = addView(QRectF(0, 0, 320, 480));
    const auto first = View::make(QRectF(0, 0, 200, 200));
    const auto second = View::make(QRectF(100, 100, 200, 200));
    window->addOverlay(first);
    window->addOverlay(second);
    EXPECT_EQ(first->window(), window.get());
    EXPECT_EQ(window->hitTest(QPointF(150, 150)), second.get());
    EXPECT_EQ(window->hitTest(QPointF(50, 50)), first.get());

    // Adding again brings to the front; an overlay that takes no touches lets them through.
    window->addOverlay(first);
    EXPECT_EQ(window->hitTest(QPointF(150, 150)), first.get());
    first->setUserInteractionEnabled(false);
    EXPECT_EQ(window->hitTest(QPointF(150, 150)), second.get());

    // removeFromSuperview also takes a view out of the overlays and clears its window.
    second->removeFromSuperview();
    EXPECT_EQ(window->overlays(), (std::vector<std::shared_ptr<View>>{first}));
    EXPECT_EQ(second->window(), nullptr);
    EXPECT_EQ(window->hitTest(QPointF(150, 150)), below.get());
}

TEST_F(WindowTest, TheFirstWindowIsKeyUntilAnotherIsMadeKey)
{
    // The fixture's makeKey made its window the key window.
    EXPECT_EQ(Window::keyWindow(), window.get());
    {
        Window other(QSizeF(100, 100));
        EXPECT_EQ(Window::keyWindow(), window.get());
        other.makeKey();
        EXPECT_EQ(Window::keyWindow(), &other);
    }
    // Destroying the key window leaves none; the fixture's window does not become key again.
    EXPECT_EQ(Window::keyWindow(), nullptr);
}

TEST_F(WindowTest, ViewsForgetAWindowThatIsGone)
{
    const auto view = addView(QRectF(0, 0, 10, 10));
    const auto overlay = View::make();
    window->addOverlay(overlay);
    // Destroying the window clears the window of both the root's subviews and the overlays.
    window.reset();
    EXPECT_EQ(view->window(), nullptr);
    EXPECT_EQ(overlay->window(), nullptr);
}

TEST_F(WindowTest, ATouchSequenceStaysWithTheViewItBeganOnAndClimbsTheResponderChain)
{
    const auto recorder = makeView<TouchRecorder>(QRectF(0, 0, 100, 100));
    root->addSubview(recorder);
    const auto inner = addView(QRectF(10, 10, 20, 20), Qt::transparent, recorder.get());

    window->touchDown(QPointF(15, 15));  // lands on `inner`, which passes it up
    // The move and the release fall outside recorder, yet they still go to the view the touch
    // began under.
    window->touchMove(QPointF(200, 200));
    window->touchUp(QPointF(200, 200));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"began", "moved", "ended"}));
}

TEST_F(WindowTest, TapGoesThroughHitTestingSoACoveredViewMissesIt)
{
    const auto target = makeView<TouchRecorder>(QRectF(0, 0, 100, 100));
    root->addSubview(target);
    // tap reports whether the target itself got the touch through hit testing.
    EXPECT_TRUE(window->tap(target.get()));
    const auto cover = addView(QRectF(0, 0, 200, 200));
    // The cover is added later, so it lies in front: the tap misses and target records nothing
    // more.
    EXPECT_FALSE(window->tap(target.get()));
    EXPECT_EQ(target->events, (std::vector<std::string>{"began", "ended"}));
    // touch returns the view that took the touch.
    EXPECT_EQ(window->touch(QPointF(50, 50)), cover);
}

class WheelTaker : public View {
public:
    using View::View;
    bool scrollWheel(const QPointF &delta) override
    {
        received += delta;
        // Returning true takes the wheel, so it goes no further up the chain.
        return true;
    }
    QPointF received;
};

TEST_F(WindowTest, TheWheelGoesToTheNearestAncestorThatWantsIt)
{
    const auto taker = makeView<WheelTaker>(QRectF(0, 0, 200, 200));
    root->addSubview(taker);
    addView(QRectF(0, 0, 50, 50), Qt::transparent, taker.get());
    // The point lies over a plain child that does not take the wheel, so it climbs to taker.
    EXPECT_TRUE(window->scrollWheel(QPointF(10, 10), QPointF(0, 40)));
    EXPECT_EQ(taker->received, QPointF(0, 40));
    // (300, 300) is outside taker, and nothing there takes the wheel.
    EXPECT_FALSE(window->scrollWheel(QPointF(300, 300), QPointF(0, 40)));
}

TEST_F(WindowTest, TheHostWidgetTurnsTheMouseIntoTouchesAndTheWheelIntoScrolling)
{
    int taps = 0;
    const auto button = makeView<Button>(QRectF(10, 10, 100, 40));
    button->addAction([&taps](Button &) { ++taps; });
    root->addSubview(button);
    const auto taker = makeView<WheelTaker>(QRectF(0, 100, 320, 380));
    root->addSubview(taker);

    window->show();
    QWidget *host = window->hostWidget();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->size(), QSize(320, 480));

    const QPointF at(20, 20);
    // Press and release at (20, 20), inside the button, are sent straight to the host widget.
    QMouseEvent press(QEvent::MouseButtonPress, at, host->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, host->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(host, &press);
    QApplication::sendEvent(host, &release);
    EXPECT_EQ(taps, 1);

    // One notch towards the user asks for the content further down.
    const QPointF over(50, 200);
    // An angle delta of (0, −120), one standard notch, must reach taker as a positive y scroll.
    QWheelEvent wheel(over, host->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(host, &wheel);
    EXPECT_GT(taker->received.y(), 0);
}

}  // namespace
