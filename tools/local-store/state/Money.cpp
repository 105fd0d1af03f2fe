/*
 * Converts between whole fen and two-decimal yuan text. `yuan` formats with integer division and
 * remainder. `fenOf` rounds a JSON number's hundredfold, or reads a decimal text's digits exactly.
 */
#include "state/Money.h"

#include <QRegularExpression>

#include <cmath>

namespace money {

QString yuan(qint64 fen)
{
    return QStringLiteral("%1.%2").arg(fen / 100).arg(fen % 100, 2, 10, QLatin1Char('0'));
}

std::optional<qint64> fenOf(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double yuan = value.toDouble();
        if (!(yuan >= 0) || yuan > 1e12) return std::nullopt;
        return std::llround(yuan * 100);
    }
    static const QRegularExpression decimal(QStringLiteral("^\\s*(\\d{1,12})(?:\\.(\\d*))?\\s*$"));
    const QRegularExpressionMatch match = decimal.match(value.toString());
    if (!value.isString() || !match.hasMatch()) return std::nullopt;
    // Three zeros are appended so that at least three fraction digits exist: "59.9" becomes
    // "9000", giving 90 fen and rounding digit 0; "59.905" gives 5990 plus 1 for the '5'.
    const QString fraction = match.captured(2) + QStringLiteral("000");
    // The third decimal rounds the fen, half up.
    const qint64 fen = match.captured(1).toLongLong() * 100 + fraction.left(2).toLongLong();
    return fen + (fraction.at(2) >= QLatin1Char('5') ? 1 : 0);
}

}  // namespace money
