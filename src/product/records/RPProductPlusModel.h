#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/Value.h"

// The product's add-on offer (buy more, pay an extra price), read from the top level of the detail
// reply. A null there reads as the text "返回是NULL", which as a number is 0: no offer.
class RPProductPlusModel {
public:
    QString plusType;
    QString plusAllPrice;
    QString plusTitle;
    QString plusPrice;
    QString plusDesc;

    static std::shared_ptr<RPProductPlusModel> initModelWithDic(const platform::Value &dic);

    // Whether there is an offer to show: `plusType` read as a whole number is not 0.
    bool hasOffer() const;
};
