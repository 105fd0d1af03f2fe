#pragma once

#include <QString>

// Amounts as the order rows write them.
namespace pricetext {

// "￥%0.2f" of an amount in fen.
QString yuan(qint64 fen);

}  // namespace pricetext
