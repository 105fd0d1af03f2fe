#pragma once

#include <QPointF>

#include <functional>
#include <memory>

#include "platform/ui/ActionList.h"
#include "platform/ui/View.h"

namespace platform {

// Turns the touches of a view (and of the views inside it) into a gesture, in the phone's manner. The
// window hands every touch sequence that starts on the view or a subview to the view's recognisers
// before the hit view sees it. A discrete recogniser (tap) goes from Possible to Ended and sends its
// actions once; a continuous one (pan) sends them on Began, every Changed, and Ended or Cancelled.
// Recognising makes the other recognisers of the sequence fail and, unless cancelsTouchesInView is off,
// cancels the touches of the hit view (a button inside then does not fire).
// A recogniser belongs to one view (View::addGestureRecognizer), which owns it.
class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
    enum class State { Possible, Began, Changed, Ended, Cancelled, Failed };

    virtual ~GestureRecognizer();

    // An action added with an owner runs only while the owner lives.
    void addAction(const std::weak_ptr<const void> &owner, std::function<void(GestureRecognizer &)> action);
    void addAction(std::function<void(GestureRecognizer &)> action);

    View *view() const;
    State state() const;
    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool cancelsTouchesInView() const;
    void setCancelsTouchesInView(bool cancels);
    // Asked when the recogniser is about to recognise; answering false makes it fail instead.
    void setShouldBegin(std::function<bool(GestureRecognizer &)> shouldBegin);

    // Where the finger is (or was last), in `view`'s bounds coordinates; nullptr means the window.
    QPointF locationInView(const View *view) const;

    // Touch delivery, from the window. Once the recogniser has ended, failed or been cancelled it
    // ignores the rest of the sequence; reset() readies it for the next one.
    void touchBegan(const Touch &touch);
    void touchMoved(const Touch &touch);
    void touchEnded(const Touch &touch);
    void touchCancelled(const Touch &touch);
    void fail();
    void reset();

protected:
    GestureRecognizer() = default;

    virtual void began(const Touch &touch) = 0;
    virtual void moved(const Touch &touch) = 0;
    virtual void ended(const Touch &touch) = 0;
    virtual void cancelled();
    virtual void resetGesture() {}

    // Moves to `state`. Leaving Possible for Began or Ended asks shouldBegin first (and fails if it
    // says no); Began, Changed, Ended and Cancelled send the actions.
    void setState(State state);
    const Touch &lastTouch() const;

private:
    friend class View;
    void setView(View *view);
    bool isFinished() const;

    View *m_view = nullptr;
    State m_state = State::Possible;
    bool m_enabled = true;
    bool m_cancelsTouches = true;
    Touch m_touch;
    std::function<bool(GestureRecognizer &)> m_shouldBegin;
    ActionList<GestureRecognizer &> m_actions;
};

}  // namespace platform
