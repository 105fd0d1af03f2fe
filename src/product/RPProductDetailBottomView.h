#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/Timer.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"

namespace platform {
class Label;
}

class RPProductDetailViewController;
class RPTabBarBtn;

// The bar at the bottom of the product page: the cart with its item count, which follows every change
// of the count (and, when the cart holds
// goods for a limited time, that time counting down), "加入购物车" and "立刻购买". It decides whether the
// SKU sheet may open: a flash-sale product must have stock left, and buying at once needs a login.
class RPProductDetailBottomView : public platform::View {
public:
    static constexpr double kHeight = 49;

    explicit RPProductDetailBottomView(const QRectF &frame);

    std::weak_ptr<RPProductDetailViewController> supVC;
    QString flashBuyMax;  // the flash-sale stock the screen hands over

    // The cart's hold time in seconds: above 0 it counts down on the cart button, 0 stops that.
    void initWithTime(quint64 time);
    void changShopCarCount();
    void goToShop();
    void addShop();
    void buyAction();

    quint64 shopTime() const { return m_shopTime; }
    const std::shared_ptr<RPTabBarBtn> &shopBtn() const { return m_shopBtn; }
    const std::shared_ptr<platform::Label> &countLabel() const { return m_countLabel; }
    const std::shared_ptr<platform::Button> &addShopBtn() const { return m_addShopBtn; }
    const std::shared_ptr<platform::Button> &buyBtn() const { return m_buyBtn; }
    const std::shared_ptr<platform::Timer> &timer() const { return m_timer; }

private:
    void openTimer();
    void refreshTime();
    void endTime();
    void showPlainTitle();
    // Whether the flash sale has sold out; says so when it has.
    bool flashSoldOut() const;

    quint64 m_shopTime = 0;
    std::shared_ptr<platform::Timer> m_timer;
    std::shared_ptr<RPTabBarBtn> m_shopBtn;
    std::shared_ptr<platform::Label> m_countLabel;
    std::shared_ptr<platform::Button> m_addShopBtn;
    std::shared_ptr<platform::Button> m_buyBtn;
};
