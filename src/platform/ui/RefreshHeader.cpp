/*
 * Pull-to-refresh header placed kHeight above the content's top. During a drag, the distance
 * pulled past the top inset switches it between Idle and Pulling, and the end of a drag in Pulling
 * begins refreshing. Entering Refreshing holds kHeight of room at the top and, unless dragging,
 * scrolls to the smallest offset. Leaving it records the wall time for the last-updated line,
 * releases the room and scrolls back down if the view is above the new top.
 */
#include "platform/ui/RefreshHeader.h"

#include <QDateTime>

#include "platform/foundation/Clock.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace platform {

namespace {

const QColor kTimeColor(140, 140, 140);
constexpr double kTimeSize = 12;

}  // namespace

RefreshHeader::RefreshHeader(std::function<void()> action)
    : RefreshControl(kHeight, std::move(action)), m_lastUpdated(makeView<Label>())
{
    setTitle(QStringLiteral("下拉刷新"), State::Idle);
    setTitle(QStringLiteral("释放立即刷新"), State::Pulling);
    setTitle(QStringLiteral("正在刷新..."), State::Refreshing);
    setTitle(QStringLiteral("没有更多数据"), State::NoMoreData);
    m_lastUpdated->setFont(Font::system(kTimeSize));
    m_lastUpdated->setTextColor(kTimeColor);
    m_lastUpdated->setTextAlignment(HorizontalAlignment::Center);
    m_lastUpdated->setText(lastUpdatedText());
    addSubview(m_lastUpdated);
}

std::shared_ptr<RefreshHeader> RefreshHeader::withAction(std::function<void()> action)
{
    return std::make_shared<RefreshHeader>(std::move(action));
}

bool RefreshHeader::isLastUpdatedTimeHidden() const { return m_lastUpdated->isHidden(); }

void RefreshHeader::setLastUpdatedTimeHidden(bool hidden)
{
    m_lastUpdated->setHidden(hidden);
    setNeedsLayout();
}

QString RefreshHeader::lastUpdatedText() const
{
    if (!m_lastUpdatedTime) return QStringLiteral("最后更新：无记录");
    // Clock wall time is in seconds; QDateTime takes milliseconds.
    const QDateTime then = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(*m_lastUpdatedTime * 1000));
    const QDateTime now =
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(Clock::shared().wallTime() * 1000));
    // An update on today's date shows only the time after a today prefix; others show month, day
    // and time.
    const QString when = then.date() == now.date()
                             ? QStringLiteral("今天 ") + then.toString(QStringLiteral("HH:mm"))
                             : then.toString(QStringLiteral("MM-dd HH:mm"));
    return QStringLiteral("最后更新：") + when;
}

void RefreshHeader::layoutSubviews()
{
    const QSizeF size = bounds().size();
    if (m_lastUpdated->isHidden()) {
        titleLabel()->setFrame(QRectF(QPointF(), size));
        return;
    }
    // The two halves overlap by 4 points: at height 54 the title spans 0 to 31 and the time 27 to
    // 50.
    titleLabel()->setFrame(QRectF(0, 0, size.width(), size.height() / 2 + 4));
    m_lastUpdated->setFrame(QRectF(0, size.height() / 2, size.width(), size.height() / 2 - 4));
}

void RefreshHeader::stateDidChange(State previous)
{
    ScrollView *view = scrollView();
    if (!view) return;
    if (state() == State::Refreshing) {
        holdRoom(kHeight);
        // A drag in progress keeps control of the offset; otherwise the view moves to its smallest
        // offset after the room is held.
        if (!view->isDragging()) view->setContentOffset(view->minimumContentOffset(), true);
    } else if (previous == State::Refreshing) {
        // The time is stamped only on leaving Refreshing, so the line shows when the last refresh
        // ended.
        m_lastUpdatedTime = Clock::shared().wallTime();
        m_lastUpdated->setText(lastUpdatedText());
        holdRoom(0);
        const QPointF top = view->minimumContentOffset();
        if (!view->isDragging() && view->contentOffset().y() < top.y())
            view->setContentOffset(QPointF(view->contentOffset().x(), top.y()), true);
    }
}

void RefreshHeader::placeInScrollView()
{
    if (ScrollView *view = scrollView()) setFrame(QRectF(0, -kHeight, view->bounds().width(), kHeight));
}

void RefreshHeader::scrollViewDidScroll()
{
    ScrollView *view = scrollView();
    if (!view || !view->isDragging() || (state() != State::Idle && state() != State::Pulling)) return;
    // How far the content is pulled below its resting top: top inset 64 and offset -130 give 66,
    // past 54, so Pulling.
    const double pulled = -view->contentOffset().y() - view->contentInset().top;
    setState(pulled >= kHeight ? State::Pulling : State::Idle);
}

void RefreshHeader::scrollViewDidEndDragging()
{
    if (state() == State::Pulling) beginRefreshing();
}

}  // namespace platform
