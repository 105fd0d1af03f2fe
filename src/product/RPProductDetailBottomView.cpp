/*
 * Builds the product page's bottom bar: a cart button with a red count badge, and two buttons that
 * open the detail screen's SKU sheet for adding to the cart or buying at once. Every action
 * reaches the screen through the weak supVC pointer and does nothing once that screen is gone. The
 * hold-time countdown runs on a repeating timer. initWithTime stores the seconds. openTimer drops
 * any old timer, draws at once and schedules refreshTime. refreshTime shows minutes:seconds and
 * counts down; at zero it restores the plain title and stops the timer.
 */
#include "product/RPProductDetailBottomView.h"

#include "platform/ui/Label.h"

#include "ui/base/RPBaseViewController.h"
#include "ui/base/RPTabBarBtn.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/CartBadge.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/scenes/LoginScene.h"
#include "ui/shared/scenes/NetworkShopCarScene.h"

#include "product/ProductRowLook.h"
#include "product/RPProductDetailViewController.h"

namespace {

// The badge is a circle: a kBadgeSide square whose corner radius is half its side.
constexpr double kBadgeSide = 15;
// Seconds between ticks; refreshTime subtracts exactly one per tick, so the shown time only
// matches real time while this stays 1.
constexpr double kTickInterval = 1.0;

// Rounded corners only clip the background because clipsToBounds is set along with the radius.
std::shared_ptr<platform::Button> barButton(const QRectF &frame, const QString &title,
                                            const QColor &titleColour, const QColor &background)
{
    auto button = platform::makeView<platform::Button>(frame);
    button->setCornerRadius(5);
    button->setClipsToBounds(true);
    button->setTitle(title);
    button->setTitleColor(titleColour);
    button->setBackgroundColor(background);
    return button;
}

// This bar asks for a login by the stored user id, not the token.
bool loggedOut()
{
    // Logged out when the stored id is missing, null, has empty text or is "0"; any other text
    // counts as logged in.
    const platform::Value userId = Session::storedUserId();
    return userId.isMissing() || userId.isNull() || userId.text().isEmpty() ||
           userId.text() == QLatin1String("0");
}

}  // namespace

RPProductDetailBottomView::RPProductDetailBottomView(const QRectF &frame) : View(frame)
{
    // The width is split into fifths: the cart takes one, and each action button takes two less a
    // 5-point gap, inset 5 top and bottom. With a 375-point screen: fifth 75, add-to-cart at x 75
    // and buy at x 225, each 145 wide.
    const double width = platform::screen::width();
    const double fifth = width / 5;
    const double height = frame.height();
    setBackgroundColor(Qt::white);
    addSubview(smallviews::filled(QRectF(0, 0, width, 0.5), smallviews::lineGrey()));

    m_shopBtn = platform::makeView<RPTabBarBtn>(QRectF(0, 0.5, fifth, height));
    m_shopBtn->addAction([this](platform::Button &) { goToShop(); });
    m_shopBtn->setIcon(QStringLiteral("倒计时购物车3"), QStringLiteral("购物车"),
                       QStringLiteral("倒计时购物车3"));
    m_shopBtn->setTitleColor(smallviews::ink());
    m_shopBtn->setBackgroundColor(Qt::transparent);
    addSubview(m_shopBtn);

    // The badge sits just right of the cart button's middle: a 75-point button gives x = 75 -
    // 75/1.9 ≈ 35.5, 3 points down.
    m_countLabel =
        smallviews::label(QRectF(m_shopBtn->width() - m_shopBtn->width() / 1.9, 3, kBadgeSide, kBadgeSide),
                          QString(), 9, QColor(Qt::white));
    m_countLabel->setClipsToBounds(true);
    m_countLabel->setTextAlignment(platform::HorizontalAlignment::Center);
    m_countLabel->setCornerRadius(kBadgeSide / 2);
    m_countLabel->setBackgroundColor(smallviews::red());
    // Handed to CartBadge::keepDrawn before it is added; changShopCarCount redraws the same label
    // on demand through CartBadge::draw.
    CartBadge::keepDrawn(m_countLabel);
    m_shopBtn->addSubview(m_countLabel);

    m_addShopBtn = barButton(QRectF(fifth, 5, 2 * fifth - 5, height - 10), QStringLiteral("加入购物车"),
                             smallviews::ink(), smallviews::yellow());
    m_addShopBtn->addAction([this](platform::Button &) { addShop(); });
    addSubview(m_addShopBtn);
    m_buyBtn = barButton(QRectF(3 * fifth, 5, 2 * fifth - 5, height - 10), QStringLiteral("立刻购买"),
                         QColor(Qt::white), smallviews::red());
    m_buyBtn->addAction([this](platform::Button &) { buyAction(); });
    addSubview(m_buyBtn);
}

void RPProductDetailBottomView::changShopCarCount() { CartBadge::draw(*m_countLabel); }

void RPProductDetailBottomView::goToShop()
{
    // Opens the cart only while the detail screen is still alive.
    if (const auto screen = supVC.lock()) SceneOpener::push(*screen, NetworkShopCarScene{0});
}

bool RPProductDetailBottomView::flashSoldOut() const
{
    const auto screen = supVC.lock();
    // Not sold out when there is no screen, the product isn't a flash sale, or the stock reads as
    // 1 or more; only a flash sale with stock below 1 (e.g. "0") shows the refusal and blocks the
    // sheet.
    if (!screen || !screen->isFlash() || platform::Value(flashBuyMax).intValue() >= 1) return false;
    RPBaseViewController::showRefusal(QStringLiteral("该商品已售完"));
    return true;
}

void RPProductDetailBottomView::addShop()
{
    // Unlike buyAction, adding to the cart asks for no login here.
    const auto screen = supVC.lock();
    if (screen && !flashSoldOut()) screen->showBackViewWithType(RPProductDetailViewController::AddToCart);
}

void RPProductDetailBottomView::buyAction()
{
    const auto screen = supVC.lock();
    if (!screen) return;
    // The login check comes before the stock check, so a logged-out shopper is sent to log in even
    // for a sold-out flash sale.
    if (loggedOut()) {
        SceneOpener::push(*screen, LoginScene{});
        return;
    }
    if (!flashSoldOut()) screen->showBackViewWithType(RPProductDetailViewController::BuyNow);
}

// Hold-time countdown ------------------------------------------------------------------------------

void RPProductDetailBottomView::initWithTime(quint64 time)
{
    // Stored before openTimer, because the immediate refreshTime inside it reads m_shopTime.
    m_shopTime = time;
    if (time > 0) {
        openTimer();
    } else {
        endTime();
        showPlainTitle();
    }
}

void RPProductDetailBottomView::openTimer()
{
    // Stopping first keeps two repeating timers from ever running at once; the direct refreshTime
    // draws the time now instead of a second later.
    endTime();
    refreshTime();
    m_timer = platform::Timer::scheduled(kTickInterval, true, weak_from_this(),
                                         [this](platform::Timer &) { refreshTime(); });
}

void RPProductDetailBottomView::refreshTime()
{
    // Zero ends the countdown: the plain title returns and the timer is dropped.
    if (m_shopTime == 0) {
        showPlainTitle();
        endTime();
        return;
    }
    // Hours are not shown: 3700 seconds show as 1:40.
    const quint64 seconds = (m_shopTime % 86400) % 3600;
    // Seconds 0–9 get a leading zero, so 65 seconds show as 1:05.
    const quint64 secondsPart = seconds % 60;
    m_shopBtn->setTitle(
        QStringLiteral("%1:%2")
            .arg(seconds / 60)
            .arg(secondsPart > 9 ? QString::number(secondsPart) : QStringLiteral("0%1").arg(secondsPart)));
    m_shopBtn->setTitleFont(platform::Font::boldSystem(13));
    m_shopBtn->setTitleColor(smallviews::red());
    // Decremented after drawing: at 1 the button shows 0:01, and the next tick finds 0 and ends
    // the countdown.
    --m_shopTime;
}

void RPProductDetailBottomView::endTime()
{
    // Invalidated before release so the repeating timer stops firing.
    if (m_timer) m_timer->invalidate();
    m_timer.reset();
}

void RPProductDetailBottomView::showPlainTitle()
{
    // Puts back the title, the regular font and the ink colour that the countdown replaced.
    m_shopBtn->setTitle(QStringLiteral("购物车"));
    m_shopBtn->setTitleFont(platform::Font::system(13));
    m_shopBtn->setTitleColor(smallviews::ink());
}
