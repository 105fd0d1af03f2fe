#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/Money.h"
#include "platform/foundation/Value.h"

// The totals of the server cart, as its last answer gave them: shown by the cart's bottom bar and the
// add-on header, handed to the cart's order confirmation. Amounts are exact, to the fen.
class RPNetWorkShopCarEntity {
public:
    platform::Money orderAllprice;        // to pay
    platform::Money orderPostprice;       // postage
    platform::Money orderPlusPrice;       // the add-on offer's discount
    platform::Money orderAllMarketPrice;  // the goods
    platform::Money plusAllPrice;         // what the add-on lines must reach for the discount
    QString plusDesc;                     // null when the answer has none
    platform::Money plusPrice;
    QString plusTitle;  // null when the answer has none
    qint64 plusType = 0;
    qint64 productCounts = 0;

    // A record of the whole answer. A null becomes the text "返回为NULL" first, so an amount or a number
    // that was null reads as 0 and a text that was null holds that marker; an empty answer gives an empty
    // record.
    static std::shared_ptr<RPNetWorkShopCarEntity> initModelWithDic(const platform::Value &dic);
};
