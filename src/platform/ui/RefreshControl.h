#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>

#include "platform/ui/View.h"

namespace platform {

class Label;
class ScrollView;

// What the pull-to-refresh header and the load-more footer share: the states, a title per state, the
// action, and the scroll view they are attached to (ScrollView::setRefreshHeader/Footer, which owns
// them; they know it by a raw pointer for as long as they are attached).
//
// The action runs when the control starts refreshing, from a drag or from beginRefreshing(); it may
// call endRefreshing() at once. Refreshing holds room open at the edge of the content so the control
// stays in view until endRefreshing().
class RefreshControl : public View {
public:
    enum class State { Idle, Pulling, Refreshing, NoMoreData };

    State state() const;
    bool isRefreshing() const;
    void setAction(std::function<void()> action);

    void setTitle(const QString &title, State state);
    QString title(State state) const;
    // The text shown now: the title of the current state.
    QString currentTitle() const;

    // Starts refreshing from code (the control scrolls into view) and runs the action.
    void beginRefreshing();
    // Back to idle from refreshing; other states stay (a footer with no more data keeps saying so).
    void endRefreshing();

    ScrollView *scrollView() const;

protected:
    RefreshControl(double height, std::function<void()> action);

    void setState(State state);
    virtual void stateDidChange(State previous);
    // Keeps `room` points open beyond the content's edge while refreshing.
    void holdRoom(double room);
    virtual void placeInScrollView() = 0;
    const std::shared_ptr<Label> &titleLabel() const;

    // Scroll view events, in this order at the end of a drag: didEndDragging (before the content's
    // resting place is chosen), then didScroll as it moves.
    virtual void scrollViewDidScroll() = 0;
    virtual void scrollViewDidEndDragging() = 0;
    virtual void scrollViewGeometryDidChange() { placeInScrollView(); }
    // Which edge the room is held at.
    virtual bool holdsRoomAtTop() const = 0;

private:
    friend class ScrollView;
    void attach(ScrollView &scrollView);
    void detach();

    ScrollView *m_scrollView = nullptr;
    State m_state = State::Idle;
    std::function<void()> m_action;
    std::map<State, QString> m_titles;
    std::shared_ptr<Label> m_title;
};

}  // namespace platform
