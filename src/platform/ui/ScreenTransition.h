#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/View.h"

namespace platform {

// The moving views of one push, pop, present or dismiss: each view goes to its end frame and alpha with
// the Animator (so frame() and alpha() hold the end values at once, as on the phone), then `done` runs
// once. finish() runs `done` at once, so that a transition started while another runs completes the
// first one before it begins. Destroying the transition (its container is gone) stops it without
// running `done`. Non-animated changes need no transition: the callers apply them directly.
class ScreenTransition {
public:
    struct Move {
        std::shared_ptr<View> view;
        QRectF frame;
        double alpha = 1.0;
    };

    // `done` may destroy the transition: nothing of it is touched after `done` runs.
    static std::unique_ptr<ScreenTransition> start(std::vector<Move> moves, double duration,
                                                   std::function<void()> done);
    ~ScreenTransition();

    void finish();

    ScreenTransition(const ScreenTransition &) = delete;
    ScreenTransition &operator=(const ScreenTransition &) = delete;

private:
    ScreenTransition(std::vector<Move> moves, std::function<void()> done);
    void complete();

    std::vector<Move> m_moves;
    std::function<void()> m_done;
    bool m_running = true;
    std::shared_ptr<bool> m_alive;
};

}  // namespace platform
