#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/foundation/Timer.h"

#include "home/records/RPHomeLightProductEntity.h"

// The once-a-second countdown to the end of a flash sale that the home feed and the flash-sale page
// run: from the first product's time left down to zero, after which the screen asks for the sale
// again. A sale found over asks again once, at the next step; once the screen has asked again for a
// sale that ran out, an answer that finds it still over starts no countdown, since the screen would
// only ask every second to learn it again. A sale with time left counts down afresh. The timer is
// guarded by its screen, so it stops when the screen goes.
class SaleCountdown {
public:
    static constexpr double kInterval = 1.0;

    // Counts down from the first of `products` (nothing changes when there are none); `onZero` runs at
    // the step after zero.
    void restart(const std::vector<std::shared_ptr<RPHomeLightProductEntity>> &products,
                 const std::weak_ptr<const void> &screen, std::function<void()> onZero);
    void stop();
    // One step: a second less, or at zero the end of the countdown and `onZero`.
    void step();

    double tempTime() const { return m_tempTime; }
    const std::shared_ptr<platform::Timer> &timer() const { return m_timer; }

private:
    double m_tempTime = 0;
    bool m_askedAgainForEndedSale = false;
    std::shared_ptr<platform::Timer> m_timer;
    std::function<void()> m_onZero;
};
