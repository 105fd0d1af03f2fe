#include "ui/shared/Fen.h"

#include <QRegularExpression>

#include <cmath>

namespace fen {

std::optional<qint64> fromYuan(const QString &yuan)
{
    // Twelve digits of yuan keep every amount far inside qint64.
    static const QRegularExpression decimal(QStringLiteral("^\\s*(\\d{1,12})(?:\\.(\\d*))?\\s*$"));
    const QRegularExpressionMatch match = decimal.match(yuan);
    if (!match.hasMatch()) return std::nullopt;
    const QString decimals = match.captured(2) + QStringLiteral("000");
    const qint64 whole = match.captured(1).toLongLong() * 100 + decimals.left(2).toLongLong();
    return whole + (decimals.at(2) >= QLatin1Char('5') ? 1 : 0);
}

QString toYuan(qint64 fen)
{
    const QString sign = fen < 0 ? QStringLiteral("-") : QString();
    // Unsigned, so that the most negative amount has a magnitude too.
    const quint64 magnitude = fen < 0 ? 0 - quint64(fen) : quint64(fen);
    return sign + QStringLiteral("%1.%2").arg(magnitude / 100).arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString toPlainYuan(qint64 fen)
{
    QString text = toYuan(fen);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

qint64 ofValue(const platform::Value &value)
{
    if (const std::optional<qint64> exact = fromYuan(value.text())) return *exact;
    return ofFloatYuan(value.doubleValue());
}

qint64 ofFloatYuan(double yuan)
{
    // Beyond twelve digits of yuan a fen count would not fit.
    return std::isfinite(yuan) && std::abs(yuan) < 1e12 ? std::llround(yuan * 100) : 0;
}

float toFloatYuan(qint64 fen) { return float(double(fen) / 100); }

}  // namespace fen
