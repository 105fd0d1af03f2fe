#pragma once

#include <QString>
#include <QStringView>

#include <cmath>
#include <optional>

namespace platform {

// An amount of money in whole fen, as the client and the local store send it to each other: read from
// the decimal text of a yuan amount exactly, never through a float, and written back with two decimals.
// Header only, so that the local store keeps the same rules without linking the client.
class Money {
public:
    constexpr Money() = default;
    static constexpr Money ofFen(qint64 fen) { return Money(fen); }
    // The amount of a yuan text in decimal ("12.5", "0.01", " 19.90 ", "128."), rounded to the nearest
    // fen with halves up ("0.005" is 1 fen); none for a text that is not such an amount (empty, signed,
    // "12a", "1e3", ".5", more than twelve digits of yuan).
    static std::optional<Money> ofYuanText(QStringView yuan);
    // The amount of yuan held as a float (a JSON number), to the nearest fen; none for what is not finite
    // or has more than twelve digits of yuan, where no amount is meant.
    static std::optional<Money> ofYuanNumber(double yuan);

    constexpr qint64 fen() const { return m_fen; }
    // "%0.2f" of the amount: 1250 fen is "12.50", -50 fen "-0.50".
    QString yuan() const;
    // The amount without trailing zeros or a bare point, as a price is written for people: 1990 fen is
    // "19.9", 2000 fen "20", 1999 fen "19.99".
    QString plainYuan() const;
    // The amount in yuan as a float, for what keeps or sends it so; "%.2f" of it gives back the amount.
    double yuanNumber() const { return double(m_fen) / 100; }

    friend constexpr bool operator==(Money, Money) = default;

private:
    constexpr explicit Money(qint64 fen) : m_fen(fen) {}

    // Twelve digits of yuan keep every amount read far inside qint64.
    static constexpr int kMaxYuanDigits = 12;

    qint64 m_fen = 0;
};

inline std::optional<Money> Money::ofYuanText(QStringView yuan)
{
    const auto blank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype at = 0, end = yuan.size();
    while (at < end && blank(yuan[at])) ++at;
    while (end > at && blank(yuan[end - 1])) --end;
    qint64 fen = 0;
    const qsizetype wholeStart = at;
    for (; at < end && digit(yuan[at]); ++at) {
        // Refused at the first digit too many, before the amount could outgrow qint64.
        if (at - wholeStart == kMaxYuanDigits) return std::nullopt;
        fen = fen * 10 + yuan[at].unicode() - u'0';
    }
    if (at == wholeStart) return std::nullopt;
    fen *= 100;
    if (at < end && yuan[at++] != u'.') return std::nullopt;
    // The first two decimals are the fen, the third rounds them, half up; the rest are only checked.
    for (int decimal = 1; at < end; ++at, ++decimal) {
        if (!digit(yuan[at])) return std::nullopt;
        const int value = yuan[at].unicode() - u'0';
        if (decimal == 1) fen += value * 10;
        if (decimal == 2) fen += value;
        if (decimal == 3 && value >= 5) fen += 1;
    }
    return Money(fen);
}

inline std::optional<Money> Money::ofYuanNumber(double yuan)
{
    if (!std::isfinite(yuan) || std::abs(yuan) >= 1e12) return std::nullopt;
    return Money(std::llround(yuan * 100));
}

inline QString Money::yuan() const
{
    // The sign goes before the whole amount, and unsigned, so that the most negative amount has a
    // magnitude too.
    const quint64 magnitude = m_fen < 0 ? 0 - quint64(m_fen) : quint64(m_fen);
    return (m_fen < 0 ? QStringLiteral("-") : QString()) +
           QStringLiteral("%1.%2").arg(magnitude / 100).arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

inline QString Money::plainYuan() const
{
    QString text = yuan();
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}

}  // namespace platform
