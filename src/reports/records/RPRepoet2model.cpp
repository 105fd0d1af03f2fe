/*
 * Reads one product item into the record's text fields. Most fields are taken as sent, the two
 * prices through priceText, and the postage as plain text.
 */
#include "reports/records/RPRepoet2model.h"

#include "ui/shared/records/RecordFields.h"

using platform::Value;

void RPRepoet2model::initWithDictionary(const Value &dic)
{
    productId = recordfields::asSent(dic["productId"]);
    imageUrl = recordfields::asSent(dic["imageUrl"]);
    marketPrice = dic["marketPrice"].priceText();
    title = recordfields::asSent(dic["title"]);
    recommend = recordfields::asSent(dic["recommend"]);
    praiseCount = recordfields::asSent(dic["praiseCount"]);
    basePrice = dic["basePrice"].priceText();
    buyMax = recordfields::asSent(dic["buyMax"]);
    postPrice = dic["postPrice"].text();
}

// Free shipping holds exactly when postPrice, parsed back into an amount, comes to zero fen.
bool RPRepoet2model::shipsFree() const { return recordfields::amount(Value(postPrice)).fen() == 0; }
