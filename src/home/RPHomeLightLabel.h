#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/Timer.h"
#include "platform/ui/Label.h"

#include "home/records/RPHomeLightProductEntity.h"

// A label that counts the time left down by itself, once a second, as hh:mm:ss (whole days are not
// shown). Its timer belongs to the label and stops at zero, at the next start, or when the label goes.
class RPHomeLightLabel : public platform::Label {
public:
    using Label::Label;

    // Starts (or restarts) the countdown from `time` seconds; the first step is taken at once.
    void initWithTime(double time);
    // Keeps the record, then as initWithTime.
    void initWithEntity(const std::shared_ptr<RPHomeLightProductEntity> &entity, double time);
    // One step: a second less while time is left, else the timer stops; then the text.
    void refreshTime();

    double tempTime() const { return m_tempTime; }
    const std::shared_ptr<platform::Timer> &timer() const { return m_timer; }
    const std::shared_ptr<RPHomeLightProductEntity> &entity() const { return m_entity; }

    // The text shown for `seconds` left.
    static QString timeText(double seconds);

private:
    void stopTimer();

    double m_tempTime = 0;
    std::shared_ptr<platform::Timer> m_timer;
    std::shared_ptr<RPHomeLightProductEntity> m_entity;
};
