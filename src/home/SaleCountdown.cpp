/*
 * Counts a flash sale down one step per timer tick and calls the screen's `onZero` once the count
 * has reached zero.
 */
#include "home/SaleCountdown.h"

void SaleCountdown::restart(const std::vector<std::shared_ptr<RPHomeLightProductEntity>> &products,
                            const std::weak_ptr<const void> &screen, std::function<void()> onZero)
{
    if (products.empty()) return;
    // The old timer stops before the new sale is checked, so an ended sale that was already asked
    // about leaves no timer running.
    stop();
    const RPHomeLightProductEntity &first = *products.front();
    // For example, an end time of 100 and a current time of 95 give 5. The ticks bring that to 0,
    // and `onZero` runs at the sixth tick.
    m_tempTime = first.flashEndTime - first.flashCurrentTime;
    if (m_tempTime > 0) {
        m_askedAgainForEndedSale = false;
    } else if (m_askedAgainForEndedSale) {
        return;
    }
    m_onZero = std::move(onZero);
    m_timer = platform::Timer::scheduled(kInterval, true, screen, [this](platform::Timer &) { step(); });
}

void SaleCountdown::stop()
{
    if (m_timer) m_timer->invalidate();
    m_timer.reset();
}

void SaleCountdown::step()
{
    if (m_tempTime > 0) {
        // A value that is not a whole number steps past zero to below it, and the next tick ends
        // the countdown.
        m_tempTime -= kInterval;
        return;
    }
    stop();
    m_askedAgainForEndedSale = true;
    // Taken out first: the screen may restart the countdown from inside.
    if (const auto onZero = std::exchange(m_onZero, nullptr)) onZero();
}
