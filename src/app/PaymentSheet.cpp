#include "app/PaymentSheet.h"

#include "platform/ui/ActionSheet.h"

void PaymentSheet::ask(const platform::PaymentAggregator::Request &request,
                       std::function<void(bool pay)> decided)
{
    // decided receives true only for button index 0; every other index counts as declining.
    const auto sheet = std::make_shared<platform::ActionSheet>(
        QStringLiteral("%1  %2").arg(request.channel, amountText(request.amount)), QStringLiteral("取消"),
        QString(), QStringList{QStringLiteral("支付")},
        [decided = std::move(decided)](int buttonIndex) { decided(buttonIndex == 0); });
    sheet->show();
}

QString PaymentSheet::amountText(qint64 fen)
{
    // For 1990, 19 and 90 give ¥19.90; the remainder is padded with zeros, so 5 gives ¥0.05.
    return QStringLiteral("¥%1.%2").arg(fen / 100).arg(fen % 100, 2, 10, QLatin1Char('0'));
}
