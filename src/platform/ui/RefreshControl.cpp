/*
 * Runs the state machine shared by the refresh header and footer. setState stores a new state,
 * shows that state's title and calls stateDidChange for the subclass to react. beginRefreshing
 * enters Refreshing and then runs the action. holdRoom writes the subclass's edge of the scroll
 * view's refresh inset. attach and detach join the control to a ScrollView and undo that, giving
 * back any room held.
 */
#include "platform/ui/RefreshControl.h"

#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace platform {

namespace {

const QColor kTitleColor(90, 90, 90);
constexpr double kTitleSize = 14;

}  // namespace

RefreshControl::RefreshControl(double height, std::function<void()> action)
    : View(QRectF(0, 0, 0, height)), m_action(std::move(action)), m_title(makeView<Label>())
{
    m_title->setFont(Font::system(kTitleSize));
    m_title->setTextColor(kTitleColor);
    m_title->setTextAlignment(HorizontalAlignment::Center);
    addSubview(m_title);
}

RefreshControl::State RefreshControl::state() const { return m_state; }

bool RefreshControl::isRefreshing() const { return m_state == State::Refreshing; }

void RefreshControl::setAction(std::function<void()> action) { m_action = std::move(action); }

void RefreshControl::setTitle(const QString &title, State state)
{
    // Any title change updates the label, which always shows the title of the current state (empty
    // if none was set).
    m_titles[state] = title;
    m_title->setText(currentTitle());
}

QString RefreshControl::title(State state) const
{
    const auto found = m_titles.find(state);
    return found == m_titles.end() ? QString() : found->second;
}

QString RefreshControl::currentTitle() const { return title(m_state); }

void RefreshControl::beginRefreshing()
{
    if (m_state == State::Refreshing) return;
    // Keeps the control alive through setState and the action, which may detach it and drop its
    // last other owner.
    auto alive = shared_from_this();
    setState(State::Refreshing);
    // A copy: the action may replace this control's action or the control itself.
    if (const auto action = m_action) action();
}

void RefreshControl::endRefreshing()
{
    if (m_state == State::Refreshing) setState(State::Idle);
}

ScrollView *RefreshControl::scrollView() const { return m_scrollView; }

void RefreshControl::setState(State state)
{
    // Setting the same state again does nothing, so stateDidChange sees only real changes.
    if (state == m_state) return;
    const State previous = m_state;
    m_state = state;
    m_title->setText(currentTitle());
    stateDidChange(previous);
}

void RefreshControl::stateDidChange(State) {}

void RefreshControl::holdRoom(double room)
{
    if (!m_scrollView) return;
    // Starts from the current refresh inset so room held at the other edge, by the other control,
    // is kept.
    EdgeInsets inset = m_scrollView->m_refreshInset;
    if (holdsRoomAtTop())
        inset.top = room;
    else
        inset.bottom = room;
    m_scrollView->setRefreshInset(inset);
}

const std::shared_ptr<Label> &RefreshControl::titleLabel() const { return m_title; }

void RefreshControl::attach(ScrollView &scrollView)
{
    m_scrollView = &scrollView;
    scrollView.addSubview(shared_from_this());
    placeInScrollView();
}

void RefreshControl::detach()
{
    // Gives back held room first, so the scroll view's inset does not stay open for a control that
    // has left.
    holdRoom(0);
    removeFromSuperview();
    m_scrollView = nullptr;
}

}  // namespace platform
