/*
 * Builds the transition, gives its moves to the Animator as one animation block, and routes both
 * the Animator's completion and finish() into complete(). complete() acts only on its first call,
 * so whichever path comes first runs `done` and the other does nothing. The completion reaches
 * complete() only while the transition's m_alive flag still exists.
 */
#include "platform/ui/ScreenTransition.h"

#include "platform/ui/Animator.h"

namespace platform {

ScreenTransition::ScreenTransition(std::vector<Move> moves, std::function<void()> done)
    : m_moves(std::move(moves)), m_done(std::move(done)), m_alive(std::make_shared<bool>(true))
{
}

ScreenTransition::~ScreenTransition() = default;

std::unique_ptr<ScreenTransition> ScreenTransition::start(std::vector<Move> moves, double duration,
                                                          std::function<void()> done)
{
    std::unique_ptr<ScreenTransition> transition(new ScreenTransition(std::move(moves), std::move(done)));
    ScreenTransition *raw = transition.get();
    Animator::animate(
        duration,
        [raw] {
            for (const auto &move : raw->m_moves) {
                move.view->setFrame(move.frame);
                move.view->setAlpha(move.alpha);
            }
        },
        [raw, alive = std::weak_ptr<bool>(transition->m_alive)](bool) {
            // The weak flag dies with the transition, so a completion arriving after destruction
            // never touches the raw pointer.
            if (!alive.expired()) {
                raw->complete();
            }
        });
    return transition;
}

void ScreenTransition::finish() { complete(); }

void ScreenTransition::complete()
{
    if (!m_running) {
        return;
    }
    m_running = false;
    m_moves.clear();
    // `done` is moved to a local before the call, so it still runs to its end if it destroys this
    // transition and m_done with it.
    const auto done = std::move(m_done);
    m_done = nullptr;
    if (done) {
        done();
    }
}

}  // namespace platform
