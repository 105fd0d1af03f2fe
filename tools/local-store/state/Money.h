#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// Amounts in whole fen, and their yuan texts with two decimals as they travel on the wire. Read from
// the texts exactly, never through a float.
namespace money {

// "59.00" for 5900.
QString yuan(qint64 fen);
// The fen of a yuan amount sent as a text ("59", "59.9", "59.90") or a JSON number, rounded to the
// nearest fen; none for anything else or a negative amount.
std::optional<qint64> fenOf(const QJsonValue &value);

}  // namespace money
