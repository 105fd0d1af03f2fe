/*
 * Holds the state machine that all recognisers share: the window feeds touches through touchBegan,
 * touchMoved, touchEnded and touchCancelled, which record the last touch and hand it to the
 * subclass hooks. The subclass moves the state with setState, which consults shouldBegin and sends
 * the actions. Once Ended, Cancelled or Failed, every touch is ignored until reset() returns to
 * Possible and lets the subclass clear its own state through resetGesture().
 */
#include "platform/ui/GestureRecognizer.h"

namespace platform {

GestureRecognizer::~GestureRecognizer() = default;

void GestureRecognizer::addAction(const std::weak_ptr<const void> &owner,
                                  std::function<void(GestureRecognizer &)> action)
{
    m_actions.add(owner, std::move(action));
}

void GestureRecognizer::addAction(std::function<void(GestureRecognizer &)> action)
{
    m_actions.add(std::move(action));
}

View *GestureRecognizer::view() const { return m_view; }

GestureRecognizer::State GestureRecognizer::state() const { return m_state; }

bool GestureRecognizer::isEnabled() const { return m_enabled; }

void GestureRecognizer::setEnabled(bool enabled) { m_enabled = enabled; }

bool GestureRecognizer::cancelsTouchesInView() const { return m_cancelsTouches; }

void GestureRecognizer::setCancelsTouchesInView(bool cancels) { m_cancelsTouches = cancels; }

void GestureRecognizer::setShouldBegin(std::function<bool(GestureRecognizer &)> shouldBegin)
{
    m_shouldBegin = std::move(shouldBegin);
}

QPointF GestureRecognizer::locationInView(const View *view) const
{
    // m_touch keeps the last window location after the sequence ends, so this still answers where
    // the finger was last.
    return view ? view->convertFromWindow(m_touch.windowLocation) : m_touch.windowLocation;
}

void GestureRecognizer::touchBegan(const Touch &touch)
{
    if (isFinished()) return;
    m_touch = touch;
    began(touch);
}

void GestureRecognizer::touchMoved(const Touch &touch)
{
    if (isFinished()) return;
    m_touch = touch;
    moved(touch);
}

void GestureRecognizer::touchEnded(const Touch &touch)
{
    if (isFinished()) return;
    m_touch = touch;
    ended(touch);
    // A sequence that ends with the recogniser still Possible was never recognised; it fails by
    // direct assignment, not setState, so no actions are sent.
    if (m_state == State::Possible) m_state = State::Failed;
}

void GestureRecognizer::touchCancelled(const Touch &)
{
    if (isFinished()) return;
    // The cancelling touch is not stored in m_touch, which keeps the last delivered position.
    cancelled();
}

void GestureRecognizer::cancelled()
{
    // Only a gesture that had begun becomes Cancelled, and its actions are sent; one still
    // Possible fails silently.
    if (m_state == State::Began || m_state == State::Changed)
        setState(State::Cancelled);
    else
        m_state = State::Failed;
}

void GestureRecognizer::fail()
{
    if (m_state == State::Possible) m_state = State::Failed;
}

void GestureRecognizer::reset()
{
    m_state = State::Possible;
    resetGesture();
}

void GestureRecognizer::setState(State state)
{
    // Only the first step out of Possible into Began or Ended counts as recognising; Began to
    // Changed, or Possible to Cancelled, skips the shouldBegin check.
    const bool recognising = m_state == State::Possible && (state == State::Began || state == State::Ended);
    if (recognising && m_shouldBegin && !m_shouldBegin(*this)) {
        m_state = State::Failed;
        return;
    }
    m_state = state;
    // Failed and Possible never send actions, so a refusal from shouldBegin is silent.
    if (state != State::Failed && state != State::Possible) m_actions.send(*this);
}

const Touch &GestureRecognizer::lastTouch() const { return m_touch; }

void GestureRecognizer::setView(View *view) { m_view = view; }

bool GestureRecognizer::isFinished() const
{
    return m_state == State::Ended || m_state == State::Cancelled || m_state == State::Failed;
}

}  // namespace platform
