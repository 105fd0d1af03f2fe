#pragma once

#include "platform/ui/GestureRecognizer.h"

namespace platform {

// A single tap: recognised when the finger lifts having stayed within kAllowableMovement points of
// where it came down; a longer move fails it (a scroll or a drag, not a tap).
class TapGestureRecognizer : public GestureRecognizer {
public:
    static constexpr double kAllowableMovement = 10;

    static std::shared_ptr<TapGestureRecognizer> make();

protected:
    void began(const Touch &touch) override;
    void moved(const Touch &touch) override;
    void ended(const Touch &touch) override;

private:
    bool movedTooFar(const Touch &touch) const;

    QPointF m_start;
};

}  // namespace platform
