#include "ui/shared/PaymentHandOff.h"

#include <QUrl>

#include "platform/services/PaymentAggregator.h"
#include "platform/services/UrlOpener.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/PaymentReturnSource.h"

bool PaymentHandOff::start(const platform::Value &charge, const std::shared_ptr<RPBaseViewController> &screen,
                           bool checkWeChat, PaymentOutcome::FailedOrder failed)
{
    const bool weChat = charge[QStringLiteral("channel")].text() == QLatin1String("wx");
    if (checkWeChat && weChat &&
        !platform::UrlOpener::shared().canOpenUrl(QUrl(QStringLiteral("weixin://")))) {
        RPBaseViewController::showRefusal(QStringLiteral("该设备没有安装微信"));
        return false;
    }
    // Only a weak reference is captured, so the callback does not keep a closed screen alive.
    // PaymentOutcome::show then gets null and pushes no screen.
    const std::weak_ptr<RPBaseViewController> weak = screen;
    platform::PaymentAggregator::shared().createPayment(
        charge, QLatin1String(PaymentReturnSource::urlScheme),
        [weak, failed](const QString &result) { PaymentOutcome::show(weak.lock(), result, failed); });
    // True means the payment was handed over, not that it was paid.
    return true;
}
