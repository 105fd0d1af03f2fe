/*
 * Drives a shown platform::Window with real Qt input on its host widget: clicks, drags and keys
 * through QTest, wheel turns as hand-made spontaneous wheel events. Before each pointer action
 * reaches() checks that a click at that window point would land on the intended view, and every
 * action returns a GoogleTest AssertionResult saying why not. Actions run the window's layout
 * first so frames are current, and afterwards let the display catch up by flushing posted events
 * twice. The constructor shows the window and waits for it to be exposed.
 */
#include "support/ShopperHands.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/QSpontaneKeyEvent>
#include <QtTest/QTest>

#include "platform/foundation/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/ChoiceView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"

#include "support/Pump.h"
#include "support/ViewDescription.h"

namespace {

// One notch of a mouse wheel, in Qt's eighths of a degree.
constexpr int kNotch = 120;
// A native widget that lies within a view's frame give or take this much belongs to the view (the
// editor of a text field, the page of a web view), whose frame is in fractional points.
constexpr int kWidgetSlack = 1;
// How long a new window may wait for the display's keyboard focus.
constexpr int kActivationWaitMs = 500;

testing::AssertionResult failure(const QString &why)
{
    return testing::AssertionFailure() << why.toStdString();
}

// Upper-cases the character: 'a' and 'A' both give 0x41, Qt::Key_A; anything outside printable
// ASCII gives Key_unknown, while its text still goes with the event.
Qt::Key keyFor(QChar c)
{
    const char16_t code = c.toUpper().unicode();
    // Qt's key codes for the printable ASCII keys are their upper-case characters.
    if (code >= 0x20 && code < 0x7f) return Qt::Key(code);
    return Qt::Key_unknown;
}

}  // namespace

ShopperHands::ShopperHands(platform::Window &window) : m_window(window)
{
    m_window.show();
    host()->activateWindow();
    // An unexposed window only adds a non-fatal failure, so the test goes on.
    if (!pumpUntil([this] { return hostWindow() && hostWindow()->isExposed(); }))
        ADD_FAILURE() << "the window did not come up on the display";
    // The display's keyboard focus comes when it comes: tests that share one X server hand it from
    // window to window, and typing goes to the window's own focused field either way.
    pumpUntil([this] { return QApplication::activeWindow() == host(); }, kActivationWaitMs);
    // Flushes what showing the window posted, so the first action does not meet events left from
    // it.
    letDisplayCatchUp();
}

QWidget *ShopperHands::host() const { return m_window.hostWidget(); }

// Null when there is no host widget or the host has no native window yet.
QWindow *ShopperHands::hostWindow() const { return host() ? host()->windowHandle() : nullptr; }

void ShopperHands::letDisplayCatchUp()
{
    // Input handled may ask for a paint, and the paint may place widgets that ask for another.
    for (int i = 0; i < 2; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Checks in order, stopping at the first failure: the view exists and is on this window; it and
// each ancestor are visible with alpha at least 0.01; the point lies in the window and in every
// clipping ancestor; hit-testing finds the view, one inside it or an ancestor; and any native
// child under the point stays within the view's frame. `point` is in window coordinates.
testing::AssertionResult ShopperHands::reaches(const platform::View *view, const QPointF &point) const
{
    if (!view) return failure(QStringLiteral("there is no view to click"));
    if (view->window() != &m_window)
        return failure(describeView(view) + QStringLiteral(" is not on the window"));
    for (const platform::View *shown = view; shown; shown = shown->superview()) {
        if (shown->isHidden() || shown->alpha() < 0.01)
            return failure(describeView(view) + QStringLiteral(" is not shown: ") + describeView(shown) +
                           QStringLiteral(" is hidden"));
    }
    if (!m_window.bounds().contains(point))
        return failure(describeView(view) + QStringLiteral(": the point to click lies outside the window"));
    for (const platform::View *clip = view->superview(); clip; clip = clip->superview()) {
        if (clip->clipsToBounds() && !clip->convertRect(clip->bounds(), nullptr).contains(point))
            return failure(describeView(view) + QStringLiteral(" is out of sight of ") + describeView(clip));
    }
    const platform::View *hit = m_window.hitTest(point);
    // A hit inside the view counts, since a subview takes the click for it; a hit on an ancestor
    // is checked below.
    if (!hit || !(hit == view || hit->isDescendantOf(view) || view->isDescendantOf(hit))) {
        return failure(describeView(view) +
                       QStringLiteral(" is covered at (%1, %2) by ").arg(point.x()).arg(point.y()) +
                       describeView(hit));
    }
    // A click on a view that takes no touches itself goes to the one behind it that does, but only
    // where the view and every view between lie under the point.
    for (const platform::View *on = view; view->isDescendantOf(hit) && on != hit; on = on->superview()) {
        // Does work only when the hit view is a strict ancestor, walking from the view up to, not
        // including, it.
        if (!on->pointInside(on->convertFromWindow(point)))
            return failure(describeView(view) + QStringLiteral(" lies outside ") + describeView(on) +
                           QStringLiteral(" there, so the click goes to ") + describeView(hit));
    }
    if (const QWidget *native = host()->childAt(point.toPoint())) {
        const QRect widget(native->mapTo(host(), QPoint()), native->size());
        // Rounded outwards to whole pixels, then grown by kWidgetSlack each side: a frame at
        // (10.5, 20, 100, 40) becomes (9, 19, 103, 42).
        const QRect frame = view->convertRect(view->bounds(), nullptr)
                                .toAlignedRect()
                                .adjusted(-kWidgetSlack, -kWidgetSlack, kWidgetSlack, kWidgetSlack);
        if (!frame.contains(widget)) {
            return failure(describeView(view) + QStringLiteral(" is covered by the native widget ") +
                           QString::fromLatin1(native->metaObject()->className()) + QStringLiteral(" at ") +
                           rectText(widget));
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult ShopperHands::click(const platform::View *view)
{
    // The centre is in the view's own bounds coordinates; clickAt converts it.
    return view ? clickAt(view, view->bounds().center())
                : failure(QStringLiteral("there is no view to click"));
}

testing::AssertionResult ShopperHands::clickAt(const platform::View *view, const QPointF &point)
{
    // Layout runs before the conversion so the point reflects current frames; toPoint then rounds
    // it to a whole pixel.
    m_window.layoutIfNeeded();
    if (!view) return failure(QStringLiteral("there is no view to click"));
    const QPoint at = view->convertToWindow(point).toPoint();
    if (auto reached = reaches(view, at); !reached) return reached;
    QTest::mouseClick(hostWindow(), Qt::LeftButton, Qt::NoModifier, at);
    letDisplayCatchUp();
    return testing::AssertionSuccess();
}

testing::AssertionResult ShopperHands::clickChoice(const QString &title)
{
    const auto choices = platform::ChoiceView::visibleChoices();
    // Searched from the end of the visible list back, so a later-listed alert or sheet wins over
    // an earlier one with the same title.
    for (auto choice = choices.rbegin(); choice != choices.rend(); ++choice) {
        for (const auto &button : (*choice)->buttons()) {
            if (button->currentTitle() == title) return click(button.get());
        }
    }
    return failure(QStringLiteral("no alert or sheet shows a button \"%1\"").arg(title));
}

testing::AssertionResult ShopperHands::drag(const platform::View *view, const QPointF &by, double seconds,
                                            int steps)
{
    m_window.layoutIfNeeded();
    if (!view) return failure(QStringLiteral("there is no view to drag"));
    const QPointF from = view->convertToWindow(view->bounds().center());
    if (auto reached = reaches(view, from.toPoint()); !reached) return reached;
    QTest::mousePress(hostWindow(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
    // At least one step; 0.2 seconds in 4 steps advances the Clock 0.05 s per move, each a quarter
    // of `by` further, ending on from + by where the release happens.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        platform::Clock::shared().advance(seconds / steps);
        QTest::mouseMove(hostWindow(), (from + by * (double(i) / steps)).toPoint());
    }
    QTest::mouseRelease(hostWindow(), Qt::LeftButton, Qt::NoModifier, (from + by).toPoint());
    letDisplayCatchUp();
    return testing::AssertionSuccess();
}

testing::AssertionResult ShopperHands::wheel(const platform::View *view, int notches)
{
    m_window.layoutIfNeeded();
    if (!view) return failure(QStringLiteral("there is no view to turn the wheel over"));
    const QPoint at = view->convertToWindow(view->bounds().center()).toPoint();
    if (auto reached = reaches(view, at); !reached) return reached;
    // The event goes straight to the child widget under the point, or to the host when there is
    // none, with the position mapped into that widget.
    QWidget *target = host()->childAt(at);
    if (!target) target = host();
    const QPointF local = target->mapFrom(host(), QPointF(at));
    // Turning the wheel towards oneself, which moves the content on, is a negative angle.
    QWheelEvent event(local, host()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -kNotch * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Marked spontaneous so it reads as coming from the device, like a real wheel's event.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(target, &event);
    letDisplayCatchUp();
    return testing::AssertionSuccess();
}

// Each round lays out and calls find again. A found view that reaches() accepts ends it with
// success; otherwise it turns one notch back when that view's centre is above the scroller's
// middle, one notch on when below or not found. It fails only when a notch leaves the content
// offset unchanged.
testing::AssertionResult ShopperHands::wheelUntilShown(
    const platform::ScrollView *scroller, const std::function<std::shared_ptr<platform::View>()> &find)
{
    if (!scroller) return failure(QStringLiteral("there is nothing to scroll"));
    const QRectF sight = scroller->convertRect(scroller->bounds(), nullptr);
    for (;;) {
        m_window.layoutIfNeeded();
        const std::shared_ptr<platform::View> found = find();
        int notches = 1;
        if (found) {
            const QPointF centre = found->convertToWindow(found->bounds().center());
            if (reaches(found.get(), centre.toPoint())) return testing::AssertionSuccess();
            notches = centre.y() < sight.center().y() ? -1 : 1;
        }
        const QPointF before = scroller->contentOffset();
        if (auto turned = wheel(scroller, notches); !turned) return turned;
        if (scroller->contentOffset() == before) {
            return failure(QStringLiteral("the wheel over ") + describeView(scroller) +
                           QStringLiteral(" moves it no further, and what it looks for is ") +
                           (found ? QStringLiteral("still out of reach: ") + describeView(found.get())
                                  : QStringLiteral("not there")));
        }
    }
}

// *focus gets the front window's focus widget, or null, whatever the outcome; success needs it to
// be other than the host, visible and input-method enabled.
testing::AssertionResult ShopperHands::focusTakesTyping(QWidget **focus) const
{
    // Keys go to the focused widget of the window in front: a dialog the client opened over its
    // window, else the window itself.
    QWidget *front = QApplication::activeModalWidget();
    if (!front) front = host();
    *focus = front->focusWidget();
    if (!*focus) return failure(QStringLiteral("nothing takes typing: no widget has the keyboard focus"));
    if (*focus == host())
        return failure(
            QStringLiteral("nothing takes typing: the keyboard focus is on the window, not a field"));
    if (!(*focus)->isVisible() || !(*focus)->testAttribute(Qt::WA_InputMethodEnabled)) {
        return failure(QStringLiteral("nothing takes typing: the keyboard focus is on a ") +
                       QString::fromLatin1((*focus)->metaObject()->className()));
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult ShopperHands::type(const QString &text)
{
    letDisplayCatchUp();
    QWidget *focus = nullptr;
    if (auto takes = focusTakesTyping(&focus); !takes) return takes;
    // Keys go to the native window of the focused widget's top-level window, a modal dialog's when
    // one is in front.
    QWindow *window = focus->window()->windowHandle();
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window, keyFor(c), QString(c), Qt::NoModifier);
    letDisplayCatchUp();
    return testing::AssertionSuccess();
}

testing::AssertionResult ShopperHands::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    letDisplayCatchUp();
    QWidget *focus = nullptr;
    if (auto takes = focusTakesTyping(&focus); !takes) return takes;
    // A key held with Control types nothing.
    const char ascii = modifiers & Qt::ControlModifier ? 0 : QTest::keyToAscii(key);
    // keyToAscii gives 0 for keys it has no character for, and then no text goes with the key.
    QTest::sendKeyEvent(QTest::Click, focus->window()->windowHandle(), key,
                        ascii ? QString(QChar::fromLatin1(ascii)) : QString(), modifiers);
    letDisplayCatchUp();
    return testing::AssertionSuccess();
}

testing::AssertionResult ShopperHands::clearField()
{
    // If the Ctrl+A press finds no field, its failure is returned and Backspace is never sent.
    if (auto selected = press(Qt::Key_A, Qt::ControlModifier); !selected) return selected;
    return press(Qt::Key_Backspace);
}
