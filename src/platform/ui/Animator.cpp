/*
 * Runs timed animations off the shared Clock. While the changes passed to animate run,
 * frameChanged and alphaChanged use takeOver to give the view an AnimationTrack that interpolates
 * from the old value to the new one. animateProgress instead calls a step with eased progress. All
 * running animations live in one Engine with one pending Clock task. Each tick advances them,
 * removes those that are over and reschedules, then calls completions: true when finished, false
 * when a later animation took over a track. Animations whose views or owner are gone end without a
 * completion.
 */
#include "platform/ui/Animator.h"

#include <QEasingCurve>

#include <algorithm>
#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/ui/View.h"

namespace platform {
namespace {

// Rounding of Clock sums must not leave an animation a hair short of its end.
constexpr double kEndTolerance = 1e-9;

double eased(double t, AnimationCurve curve)
{
    // The curve is built once, on the first non-linear call, from control points (0.42, 0) and
    // (0.58, 1).
    if (curve == AnimationCurve::Linear) return t;
    // The phone's ease-in-ease-out timing function.
    static const QEasingCurve easeInOut = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return easeInOut.valueForProgress(t);
}

double lerp(double from, double to, double t) { return from + (to - from) * t; }

struct Animation {
    double begin = 0;
    double duration = 0;
    AnimationCurve curve = AnimationCurve::EaseInOut;
    std::vector<std::pair<std::weak_ptr<View>, std::shared_ptr<AnimationTrack>>> tracks;
    // guarded is set only by animateProgress; such an animation ends silently once owner expires.
    bool movedViews = false;  // had tracks at some point: ends silently once all its views are gone
    bool guarded = false;
    std::weak_ptr<const void> owner;
    std::function<void(double)> step;
    Animator::Completion completion;

    double end() const { return begin + duration; }
};

// The running animations and the one Clock task that drives them, a frame at a time.
struct Engine {
    std::vector<std::shared_ptr<Animation>> running;
    // A stack, so an animate call made inside another's changes captures into the inner animation.
    std::vector<Animation *> capturing;  // animations whose `changes` are running, innermost last
    Clock::TaskId tick = 0;
    bool tickPending = false;
};

Engine &engine()
{
    static Engine instance;
    return instance;
}

void scheduleTick();

void releaseTracks(Animation &animation)
{
    for (auto &[weakView, track] : animation.tracks) {
        // Marks each track over and asks its view for a repaint.
        track->over = true;
        if (const auto view = weakView.lock()) view->setNeedsDisplay();
    }
}

// What to do with an animation on this frame: keep it, drop it silently, or complete it.
enum class Outcome { Running, Silent, Finished, Interrupted };

Outcome advanceAnimation(Animation &animation, double now)
{
    // Tracks of views that are gone are dropped first, so a fully orphaned animation ends
    // silently.
    std::erase_if(animation.tracks, [](const auto &entry) { return entry.first.expired(); });
    if (animation.movedViews && animation.tracks.empty()) return Outcome::Silent;
    if (animation.guarded && animation.owner.expired()) return Outcome::Silent;
    const bool allReplaced =
        !animation.tracks.empty() && std::all_of(animation.tracks.begin(), animation.tracks.end(),
                                                 [](const auto &entry) { return entry.second->replaced; });
    // When every track was taken over, the animation ends as interrupted even before its end time.
    if (allReplaced) return Outcome::Interrupted;

    const bool over = now >= animation.end() - kEndTolerance;
    if (animation.step) {
        // Past the end, step gets exactly 1. With begin 10, duration 0.3 and now 10.15, t is 0.5
        // before easing.
        const double t = over ? 1.0 : std::clamp((now - animation.begin) / animation.duration, 0.0, 1.0);
        animation.step(eased(t, animation.curve));
    }
    for (const auto &entry : animation.tracks)
        if (const auto view = entry.first.lock()) view->setNeedsDisplay();
    if (!over) return Outcome::Running;
    const bool anyReplaced = std::any_of(animation.tracks.begin(), animation.tracks.end(),
                                         [](const auto &entry) { return entry.second->replaced; });
    // An animation that reaches its end still reports false if any one of its tracks was replaced.
    return anyReplaced ? Outcome::Interrupted : Outcome::Finished;
}

void onTick()
{
    Engine &e = engine();
    // This task is the pending one and is now running, so scheduleTick must not cancel it.
    e.tickPending = false;
    const double now = Clock::shared().now();
    std::vector<std::pair<std::shared_ptr<Animation>, Outcome>> over;
    // A copy: a step may start or end animations.
    const auto running = e.running;
    for (const auto &animation : running) {
        const Outcome outcome = advanceAnimation(*animation, now);
        if (outcome != Outcome::Running) over.emplace_back(animation, outcome);
    }
    for (const auto &[animation, outcome] : over) {
        std::erase(e.running, animation);
        releaseTracks(*animation);
    }
    // Reschedules for the animations still running. A completion that starts a new animation
    // reschedules again through start.
    scheduleTick();
    // Completions last: they often start the next animation.
    for (const auto &[animation, outcome] : over) {
        if (outcome != Outcome::Silent && animation->completion)
            animation->completion(outcome == Outcome::Finished);
    }
}

void scheduleTick()
{
    Engine &e = engine();
    // Cancelling the pending task keeps at most one tick queued.
    if (e.tickPending) Clock::shared().cancel(e.tick);
    e.tickPending = false;
    if (e.running.empty()) return;
    const double now = Clock::shared().now();
    double next = now + Animator::kFrameInterval;
    // The next tick is one frame away, or sooner if an animation ends first, so each one can
    // finish on time.
    for (const auto &animation : e.running) next = std::min(next, animation->end());
    // An end already past gives a zero delay rather than a negative one.
    e.tick = Clock::shared().schedule(std::max(0.0, next - now), onTick);
    e.tickPending = true;
}

std::shared_ptr<Animation> startingNow(double duration, AnimationCurve curve, Animator::Completion completion)
{
    auto animation = std::make_shared<Animation>();
    animation->begin = Clock::shared().now();
    animation->duration = duration;
    animation->curve = curve;
    animation->completion = std::move(completion);
    return animation;
}

void start(const std::shared_ptr<Animation> &animation)
{
    engine().running.push_back(animation);
    scheduleTick();
}

void completeLater(Animator::Completion completion)
{
    // Even with no duration, the completion comes on a later Clock turn and reports true.
    if (completion) Clock::shared().schedule(0, [completion = std::move(completion)] { completion(true); });
}

// Gives `view` a new track for one property, taking over from the running one.
std::shared_ptr<AnimationTrack> takeOver(View &view, std::shared_ptr<AnimationTrack> &slot)
{
    Engine &e = engine();
    if (slot) {
        // Marks the old track replaced so its animation sees the interruption on its next tick.
        slot->replaced = true;
        slot.reset();
    }
    // Outside any capture no track is made; with the slot cleared, the new value shows at once.
    if (e.capturing.empty()) return nullptr;
    Animation &animation = *e.capturing.back();
    std::weak_ptr<View> weakView = view.weak_from_this();
    if (weakView.expired()) return nullptr;  // not a shared view: nothing can track it
    auto track = std::make_shared<AnimationTrack>();
    track->animation = &animation;
    track->begin = animation.begin;
    track->duration = animation.duration;
    track->curve = animation.curve;
    // A second change of the same property in one animation replaces the first one's track.
    std::erase_if(animation.tracks, [&view, &animation](const auto &entry) {
        return entry.first.lock().get() == &view && entry.second->replaced &&
               entry.second->animation == &animation;
    });
    animation.tracks.emplace_back(std::move(weakView), track);
    animation.movedViews = true;
    slot = track;
    return track;
}

}  // namespace

double AnimationTrack::progress() const
{
    // With zero duration the track counts as complete at once.
    if (duration <= 0) return 1;
    return eased(std::clamp((Clock::shared().now() - begin) / duration, 0.0, 1.0), curve);
}

QRectF AnimationTrack::frame() const
{
    const double t = progress();
    return QRectF(lerp(fromFrame.x(), toFrame.x(), t), lerp(fromFrame.y(), toFrame.y(), t),
                  lerp(fromFrame.width(), toFrame.width(), t), lerp(fromFrame.height(), toFrame.height(), t));
}

double AnimationTrack::alpha() const { return lerp(fromAlpha, toAlpha, progress()); }

void Animator::animate(double duration, const std::function<void()> &changes, Completion completion,
                       AnimationCurve curve)
{
    if (duration <= 0) {
        // With no duration, the changes apply immediately and nothing is captured.
        if (changes) changes();
        completeLater(std::move(completion));
        return;
    }
    const auto animation = startingNow(duration, curve, std::move(completion));
    // The capture is open only while changes runs; changes made later are not animated.
    engine().capturing.push_back(animation.get());
    if (changes) changes();
    engine().capturing.pop_back();
    start(animation);
}

void Animator::animateProgress(const std::weak_ptr<const void> &owner, double duration,
                               std::function<void(double progress)> step, Completion completion,
                               AnimationCurve curve)
{
    if (duration <= 0) {
        // The final step is skipped when the owner is already gone.
        if (!owner.expired() && step) step(1.0);
        completeLater(std::move(completion));
        return;
    }
    const auto animation = startingNow(duration, curve, std::move(completion));
    animation->guarded = true;
    animation->owner = owner;
    animation->step = std::move(step);
    start(animation);
}

std::size_t Animator::runningCount() { return engine().running.size(); }

void Animator::frameChanged(View &view, const QRectF &from)
{
    if (const auto track = takeOver(view, view.m_frameTrack)) {
        track->fromFrame = from;
        track->toFrame = view.m_frame;
    }
}

void Animator::alphaChanged(View &view, double from)
{
    if (const auto track = takeOver(view, view.m_alphaTrack)) {
        track->fromAlpha = from;
        track->toAlpha = view.m_alpha;
    }
}

}  // namespace platform
