#pragma once

#include <gtest/gtest.h>

#include <QPointF>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class QWindow;

namespace platform {
class ScrollView;
class View;
class Window;
}  // namespace platform

// A shopper's mouse and keyboard on a client's window. It shows the window, and from then on acts only
// as a person does: Qt input events sent to the window's host widget through the windowing system the
// test runs on (the offscreen platform or a real X server), so a click meets whatever a real one meets
// on its way (native child widgets, hit-testing, gesture recognisers) and typing goes to whatever has
// the keyboard focus. It reads the view tree to find where a view is, but never calls a view.
//
// Every act answers with an AssertionResult: ASSERT_TRUE(hands.click(button)) stops a walk with the
// reason, such as the view that covers the point the click would land on, or that no field has the
// keyboard focus. After each act the display catches up (the paint that places text editors and web
// pages), as it would on screen.
class ShopperHands {
public:
    explicit ShopperHands(platform::Window &window);
    ShopperHands(const ShopperHands &) = delete;
    ShopperHands &operator=(const ShopperHands &) = delete;

    // A left click at the centre of `view`, or at `point` in its bounds coordinates.
    testing::AssertionResult click(const platform::View *view);
    testing::AssertionResult clickAt(const platform::View *view, const QPointF &point);
    // A click on the button titled `title` of the front-most alert or sheet that has one.
    testing::AssertionResult clickChoice(const QString &title);
    // Presses at the centre of `view`, moves by `by` in `steps` steps over `seconds` of Clock time, and
    // lets go there.
    testing::AssertionResult drag(const platform::View *view, const QPointF &by, double seconds = 0.3,
                                  int steps = 10);
    // Turns the mouse wheel over the centre of `view` by `notches`: positive moves the content on
    // towards its end, as turning the wheel towards oneself does.
    testing::AssertionResult wheel(const platform::View *view, int notches);
    // Turns the wheel over `scroller` a notch at a time until `find` gives a view that a click at its
    // centre would reach, towards the view once it is there, else towards the content's end. Fails
    // when the content stops moving first.
    testing::AssertionResult wheelUntilShown(const platform::ScrollView *scroller,
                                             const std::function<std::shared_ptr<platform::View>()> &find);

    // Types `text` into whatever has the keyboard focus, a key per character.
    testing::AssertionResult type(const QString &text);
    // One key (Return, Backspace ...).
    testing::AssertionResult press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Selects all of the focused field's text and deletes it.
    testing::AssertionResult clearField();

    // The paint that follows input on screen, with what it sets off.
    void letDisplayCatchUp();

private:
    QWidget *host() const;
    QWindow *hostWindow() const;
    // Whether a click at `point` (window coordinates) would reach `view`; else says what takes it.
    testing::AssertionResult reaches(const platform::View *view, const QPointF &point) const;
    // The widget that typing goes to, or the reason there is none.
    testing::AssertionResult focusTakesTyping(QWidget **focus) const;

    platform::Window &m_window;
};
