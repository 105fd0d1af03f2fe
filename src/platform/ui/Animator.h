#pragma once

#include <QRectF>

#include <functional>
#include <memory>

namespace platform {

class View;

enum class AnimationCurve { Linear, EaseInOut };

// One property of one view on its way from a start value to the view's model value. A view keeps its
// last track (View::presentationFrame/presentationAlpha read it until it is over); the animation that
// made the track keeps it too, and ends it.
struct AnimationTrack {
    const void *animation = nullptr;  // identity of the animation that owns the track
    double begin = 0;                 // Clock time
    double duration = 0;
    AnimationCurve curve = AnimationCurve::EaseInOut;
    QRectF fromFrame;
    QRectF toFrame;
    double fromAlpha = 1;
    double toAlpha = 1;
    bool replaced = false;  // a later change of the property took over before the end
    bool over = false;      // the animation has ended: the view shows its model value

    // Eased progress 0..1 at the Clock's now.
    double progress() const;
    QRectF frame() const;
    double alpha() const;
};

// View animations on the Clock, in the phone's manner: inside `changes` a view's frame and alpha are set
// to their end values at once (frame() and alpha() answer them), while drawing moves from the old
// values to the new ones over `duration` seconds, one frame every 1/60 s. Other changes made inside
// `changes` apply at once.
//
// `completion(finished)` runs when the animation is over: finished is false when a later change of one
// of its properties took over first. An animation with no animatable change still takes its duration.
// A duration of 0 (or less) applies the changes at once and completes in a later turn of the Clock.
// Views are held weakly: when every view an animation moves is gone, it ends silently, without its
// completion, which typically refers to the screen that owned those views.
class Animator {
public:
    using Completion = std::function<void(bool finished)>;
    static constexpr double kFrameInterval = 1.0 / 60.0;
    // The phone's default duration, for animations whose length nobody chose.
    static constexpr double kDefaultDuration = 0.3;

    static void animate(double duration, const std::function<void()> &changes, Completion completion = {},
                        AnimationCurve curve = AnimationCurve::EaseInOut);
    // For a value no view property covers (a scroll view's content offset): `step` gets the eased
    // progress 0..1 on every frame and 1 at the end. When `owner` is gone the animation ends silently.
    static void animateProgress(const std::weak_ptr<const void> &owner, double duration,
                                std::function<void(double progress)> step, Completion completion = {},
                                AnimationCurve curve = AnimationCurve::EaseInOut);

    // Animations not yet over (tests).
    static std::size_t runningCount();

    // View setters report their changes here; `from` is what was on screen before the change.
    static void frameChanged(View &view, const QRectF &from);
    static void alphaChanged(View &view, double from);
};

}  // namespace platform
