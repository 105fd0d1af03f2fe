/*
 * Routes a payment result. Success pushes the success scene and updates the badge. Any other
 * result shows an alert, and confirming it opens the failed order from the screen if that screen
 * still exists.
 */
#include "ui/shared/PaymentOutcome.h"

#include <QDebug>

#include "ui/base/ConfirmAlert.h"
#include "ui/base/RPBaseViewController.h"

#include "ui/shared/CartBadge.h"
#include "ui/shared/PaymentReturnSource.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/MyIndentDetailsScene.h"
#include "ui/shared/scenes/MyIndentTableScene.h"
#include "ui/shared/scenes/PaySuccessScene.h"

void PaymentOutcome::show(const std::shared_ptr<RPBaseViewController> &current, const QString &result,
                          FailedOrder failed)
{
    // Only the exact text "success" counts as paid; any other result, even an empty one, is a
    // failure.
    if (result == QLatin1String("success")) {
        if (current) SceneOpener::push(*current, PaySuccessScene{});
        // This runs even when the screen is gone, so the badge still updates.
        CartBadge::orderPaid();
        return;
    }
    // The reference is weak, so the open alert does not keep the screen alive until it is
    // confirmed.
    const std::weak_ptr<RPBaseViewController> weak = current;
    showConfirmAlert(QString(), QStringLiteral("支付失败"),
                     [weak, failed] { openFailedOrder(weak.lock(), failed); });
}

void PaymentOutcome::openFailedOrder(const std::shared_ptr<RPBaseViewController> &current, FailedOrder failed)
{
    // Nothing opens for a closed screen or for one that is not a checkout.
    if (!current || !current->isBuyShop) return;
    const auto *checkout = dynamic_cast<const PaymentReturnSource *>(current.get());
    if (!checkout) {
        qWarning() << "Payment: the current screen does not tell which order was being paid";
        return;
    }
    // Under ByCount, a colon in the order id opens the list. An id of "12:13" opens
    // MyIndentTableScene, while "12" opens its detail.
    if (failed == FailedOrder::ByCount && checkout->orderId().contains(QLatin1Char(':'))) {
        SceneOpener::push(*current, MyIndentTableScene{});
    } else {
        SceneOpener::push(*current, MyIndentDetailsScene{checkout->addressId(), checkout->orderId(),
                                                         checkout->orderSnStr(), checkout->preView()});
    }
}
