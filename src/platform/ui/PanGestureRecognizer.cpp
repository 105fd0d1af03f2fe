/*
 * Recognises a drag. began records where the finger landed, and moved and ended pass each touch
 * through track to update the velocity. The start threshold is measured from the landing point,
 * while translation counts from an origin that setTranslation can move.
 */
#include "platform/ui/PanGestureRecognizer.h"

#include <QLineF>

namespace platform {

std::shared_ptr<PanGestureRecognizer> PanGestureRecognizer::make()
{
    return std::shared_ptr<PanGestureRecognizer>(new PanGestureRecognizer());
}

QPointF PanGestureRecognizer::translation() const { return lastTouch().windowLocation - m_origin; }

void PanGestureRecognizer::setTranslation(const QPointF &translation)
{
    // Moving the origin keeps translation() relative to the latest touch, so
    // setTranslation(QPointF()) makes it read zero from here on.
    m_origin = lastTouch().windowLocation - translation;
}

QPointF PanGestureRecognizer::velocity() const { return m_velocity; }

void PanGestureRecognizer::began(const Touch &touch)
{
    m_start = touch.windowLocation;
    m_origin = touch.windowLocation;
    m_previous = touch;
}

void PanGestureRecognizer::moved(const Touch &touch)
{
    track(touch);
    if (state() == State::Possible) {
        // Distance is taken from the landing point, not the origin, so setTranslation cannot
        // hasten or delay the start. A move of (6, 8) is exactly 10 points and begins.
        if (QLineF(m_start, touch.windowLocation).length() >= kHysteresis) setState(State::Began);
    } else {
        setState(State::Changed);
    }
}

void PanGestureRecognizer::ended(const Touch &touch)
{
    track(touch);
    // A lift before the threshold is reached leaves the state untouched.
    if (state() == State::Began || state() == State::Changed) setState(State::Ended);
}

void PanGestureRecognizer::resetGesture() { m_velocity = QPointF(); }

void PanGestureRecognizer::track(const Touch &touch)
{
    // Touches that arrive at one instant (a manual Clock standing still) keep the last velocity.
    const double elapsed = touch.timestamp - m_previous.timestamp;
    // Displacement divided by the timestamp difference between this touch and the previous one.
    if (elapsed > 0) m_velocity = (touch.windowLocation - m_previous.windowLocation) / elapsed;
    m_previous = touch;
}

}  // namespace platform
