/*
 * Recognises a tap: began() records where the touch came down, in window coordinates, and a later
 * move or lift that reaches kAllowableMovement points from there fails the gesture, while a nearer
 * lift ends it.
 */
#include "platform/ui/TapGestureRecognizer.h"

#include <QLineF>

namespace platform {

std::shared_ptr<TapGestureRecognizer> TapGestureRecognizer::make()
{
    return std::shared_ptr<TapGestureRecognizer>(new TapGestureRecognizer());
}

void TapGestureRecognizer::began(const Touch &touch) { m_start = touch.windowLocation; }

void TapGestureRecognizer::moved(const Touch &touch)
{
    if (movedTooFar(touch)) fail();
}

void TapGestureRecognizer::ended(const Touch &touch)
{
    if (movedTooFar(touch))
        fail();
    else
        setState(State::Ended);
}

bool TapGestureRecognizer::movedTooFar(const Touch &touch) const
{
    return QLineF(m_start, touch.windowLocation).length() >= kAllowableMovement;
}

}  // namespace platform
