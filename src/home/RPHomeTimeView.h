#pragma once

#include <memory>

#include "platform/foundation/Timer.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

#include "home/records/RPHomeLightProductEntity.h"

// The countdown box of the flash-sale product row: hours, minutes and seconds left of a product's
// sale, counted down once a second by its own timer, or "已结束" once the product's own times say the
// sale is over.
class RPHomeTimeView : public platform::View {
public:
    static constexpr double kInterval = 1.0;

    explicit RPHomeTimeView(const QRectF &frame = QRectF());

    // Counts down from `time` seconds; the first tick is taken at once.
    void initWithEntity(const std::shared_ptr<RPHomeLightProductEntity> &entity, double time);
    // Counts down from the product's own time left, the first time only: a view already counting for a
    // product keeps its countdown.
    void initWithEntity(const std::shared_ptr<RPHomeLightProductEntity> &entity);
    // One tick.
    void refreshTime();

    const std::shared_ptr<platform::Label> &timeLbl() const { return m_timeLbl; }
    const std::shared_ptr<RPHomeLightProductEntity> &entity() const { return m_entity; }
    double tempTime() const { return m_tempTime; }
    const std::shared_ptr<platform::Timer> &timer() const { return m_timer; }

private:
    // What the view's layout file would hold: a caption over the time.
    void loadNib();
    void stopTimer();

    std::shared_ptr<platform::Label> m_timeLbl;
    std::shared_ptr<RPHomeLightProductEntity> m_entity;
    double m_tempTime = 0;
    std::shared_ptr<platform::Timer> m_timer;
};
