#pragma once

#include "platform/ui/GestureRecognizer.h"

namespace platform {

// A drag: begins once the finger has moved kHysteresis points from where it came down, then reports
// every move (Changed) and the lift (Ended). Translation and velocity are in points and points per
// second of Clock time; frames are never rotated or scaled, so they are the same in every view.
class PanGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double kHysteresis = 10;

    static std::shared_ptr<PanGestureRecognizer> make();

    // How far the finger has moved since it came down (or since setTranslation).
    QPointF translation() const;
    // Makes the current translation read `translation`, so a handler can take the movement in steps.
    void setTranslation(const QPointF &translation);
    QPointF velocity() const;

protected:
    void began(const Touch &touch) override;
    void moved(const Touch &touch) override;
    void ended(const Touch &touch) override;
    void resetGesture() override;

private:
    void track(const Touch &touch);

    QPointF m_start;
    QPointF m_origin;  // where translation() counts from
    Touch m_previous;
    QPointF m_velocity;
};

}  // namespace platform
