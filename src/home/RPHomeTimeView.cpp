/*
 * Shows a sale countdown: refreshTime takes kInterval off m_tempTime and writes the result through
 * RPHomeLightLabel::timeText, and a repeating timer held by the view calls it each second.
 * initWithEntity sets the product and starting seconds, steps once at once and replaces any
 * earlier timer.
 */
#include "home/RPHomeTimeView.h"

#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

#include "home/RPHomeLightLabel.h"

// The labels are built in the constructor, so they exist before any initWithEntity.
RPHomeTimeView::RPHomeTimeView(const QRectF &frame) : platform::View(frame) { loadNib(); }

void RPHomeTimeView::loadNib()
{
    setBackgroundColor(smallviews::red());
    const double width = bounds().width();
    auto caption = platform::makeView<platform::Label>(QRectF(0, 8, width, 16));
    caption->setText(QStringLiteral("距结束"));
    caption->setFont(platform::Font::system(12));
    caption->setTextColor(Qt::white);
    caption->setTextAlignment(platform::HorizontalAlignment::Center);
    addSubview(caption);
    m_timeLbl = platform::makeView<platform::Label>(QRectF(0, 26, width, 18));
    m_timeLbl->setFont(platform::Font::boldSystem(15));
    m_timeLbl->setTextColor(smallviews::yellow());
    m_timeLbl->setTextAlignment(platform::HorizontalAlignment::Center);
    addSubview(m_timeLbl);
}

void RPHomeTimeView::initWithEntity(const std::shared_ptr<RPHomeLightProductEntity> &entity, double time)
{
    m_entity = entity;
    m_tempTime = time;
    refreshTime();
    // The old timer is stopped only after the first step, so two timers never run; a new one is
    // scheduled even when that step found the sale over, and its first tick stops it again.
    stopTimer();
    // Guarded by the view: a view that is gone takes its countdown with it.
    m_timer = platform::Timer::scheduled(kInterval, true, weak_from_this(),
                                         [this](platform::Timer &) { refreshTime(); });
}

void RPHomeTimeView::initWithEntity(const std::shared_ptr<RPHomeLightProductEntity> &entity)
{
    if (m_entity || !entity) return;
    // For an end time of 7200 and a current time of 3600 it counts down from 3600 seconds.
    initWithEntity(entity, entity->flashEndTime - entity->flashCurrentTime);
}

void RPHomeTimeView::refreshTime()
{
    // The product's times are the server's at the reply and do not move, so this answers alike at
    // every tick.
    if (m_entity && m_entity->flashCurrentTime >= m_entity->flashEndTime) {
        stopTimer();
        m_timeLbl->setText(QStringLiteral("已结束"));
        return;
    }
    // From 3 seconds the label shows 2, 1, 0; the tick that finds 0 stops the timer and shows 0
    // again.
    if (m_tempTime > 0) {
        m_tempTime -= kInterval;
    } else {
        stopTimer();
    }
    m_timeLbl->setText(RPHomeLightLabel::timeText(m_tempTime));
}

void RPHomeTimeView::stopTimer()
{
    if (m_timer) m_timer->invalidate();
    m_timer.reset();
}
