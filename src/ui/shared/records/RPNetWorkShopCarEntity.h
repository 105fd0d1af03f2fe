#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/Value.h"

// The totals of the server cart, as its last answer gave them: shown by the cart's bottom bar and the
// add-on header, handed to the cart's order confirmation. Prices are yuan.
class RPNetWorkShopCarEntity {
public:
    double orderAllprice = 0;        // to pay
    double orderPostprice = 0;       // postage
    double orderPlusPrice = 0;       // the add-on offer's discount
    double orderAllMarketPrice = 0;  // the goods
    double plusAllPrice = 0;         // what the add-on lines must reach for the discount
    QString plusDesc;                // null when the answer has none
    float plusPrice = 0;
    QString plusTitle;  // null when the answer has none
    qint64 plusType = 0;
    qint64 productCounts = 0;

    // A record of the whole answer. A null becomes the text "返回为NULL" first, so a number that was
    // null reads as 0 and a text that was null holds that marker; an empty answer gives an empty record.
    static std::shared_ptr<RPNetWorkShopCarEntity> initModelWithDic(const platform::Value &dic);
};
