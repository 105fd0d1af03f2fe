/*
 * Builds flash-sale product records from a reply. flashProductsWithReply reads the reply's clock
 * once, then makes one record per `freshProduct` item in reply order. It stamps the clock on each
 * record before its fill, and initWithDictionary leaves it in place. Prices go through priceText,
 * and the end time gets the same conversion as the reply's clock.
 */
#include "home/records/RPHomeLightProductEntity.h"

#include "ui/shared/records/RecordFields.h"

void RPHomeLightProductEntity::initWithDictionary(const platform::Value &dic)
{
    productId = dic["productId"].text();
    imageUrl = recordfields::asSent(dic["imageUrl"]);
    title = recordfields::asSent(dic["title"]);
    marketPrice = dic["marketPrice"].priceText();
    basePrice = dic["basePrice"].priceText();
    flashPrice = dic["flashPrice"].priceText();
    buyMax = dic["buyMax"].text();
    flashBuyMax = dic["flashBuyMax"].text();
    // Converted like `currentTime` in flashProductsWithReply, so flashEndTime - flashCurrentTime
    // compares like with like.
    flashEndTime = recordfields::secondsFromMilliseconds(dic["flashEndTime"]);
    unit = recordfields::asSent(dic["unit"]);
}

std::vector<std::shared_ptr<RPHomeLightProductEntity>> RPHomeLightProductEntity::flashProductsWithReply(
    const platform::Value &reply)
{
    // Read once and shared by every product, so each one's remaining time is measured against the
    // same server clock.
    const double currentTime = recordfields::secondsFromMilliseconds(reply["currentTime"]);
    std::vector<std::shared_ptr<RPHomeLightProductEntity>> products;
    for (const platform::Value &item : reply["freshProduct"].array()) {
        auto product = std::make_shared<RPHomeLightProductEntity>();
        // Must be set before the fill, since initWithDictionary never writes flashCurrentTime.
        product->flashCurrentTime = currentTime;
        product->initWithDictionary(item);
        products.push_back(std::move(product));
    }
    return products;
}
