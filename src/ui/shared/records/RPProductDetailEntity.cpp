/*
 * Fills a product or cart-line record from a reply item, works out its display total and measures
 * its recommendation text. Prices go through priceText so they carry two decimals. The flash flag
 * set before the fill decides which purchase limit is read. The fill overwrites only the fields it
 * names, so holder-set fields such as `isFlash`, `flashEndTime`, `selected` and `pros` keep their
 * values.
 */
#include "ui/shared/records/RPProductDetailEntity.h"

#include "platform/services/Settings.h"

#include "ui/shared/records/MeasuredText.h"
#include "ui/shared/records/PurchaseLine.h"
#include "ui/shared/records/RecordFields.h"

using platform::Value;

void RPProductDetailEntity::initWithDictionary(const Value &dic)
{
    productId = dic["productId"].text();
    imageUrl = recordfields::asSent(dic["imageUrl"]);
    marketPrice = dic["marketPrice"].priceText();
    basePricel = dic["basePrice"].priceText();
    title = recordfields::asSent(dic["title"]);
    recommend = recordfields::asSent(dic["recommend"]);
    // `isFlash` is read before any key of this item, so it must already be set for the flash limit
    // to be used.
    buyMax = (isFlash ? dic["flashBuyMax"] : dic["buyMax"]).text();
    isFlashStr = isFlash ? QStringLiteral("1") : QStringLiteral("0");

    unit = recordfields::asSent(dic["unit"]);
    // A null address opens the placeholder page on the configured web site instead of leaving the
    // address empty. A missing key still goes through asSent.
    descriptionUrl = dic["descriptionUrl"].isNull() ? descriptionPlaceholder()
                                                    : recordfields::asSent(dic["descriptionUrl"]);
    isSku = dic["isSku"].text();
    isPraise = dic["isPraise"].text();
    praiseCount = dic["praiseCount"].text();
    flashPrice = dic["flashPrice"].priceText();
    vendorId = dic["vendorId"].text();
    postPrice = dic["postPrice"].text();
    skuDesc = dic["skuDesc"].text();
    count = dic["count"].intValue();
    isEnabled = dic["isEnabled"].text();
    status = dic["status"].intValue();
    plusAllPrice = recordfields::amount(dic["plusAllPrice"]);
    // The add-on discount is read from the key `_plusPrice`, with a leading underscore, unlike
    // `plusAllPrice`.
    plusPrice = recordfields::amount(dic["_plusPrice"]);
    plusType = dic["plusType"].intValue();
    plusTitle = dic["plusTitle"].text();
    plusDesc = dic["plusDesc"].text();
    newskuProps = dic["skuProps"].text();

    // From the texts just written, so the price counts with its two decimals; a total past what whole
    // fen hold is none.
    allPrice = PurchaseLine::addGoods(recordfields::amount(Value(postPrice)),
                                      recordfields::amount(Value(marketPrice)), count)
                   .value_or(platform::Money());
    isBackapp = dic["isBackapp"].text();
}

double RPProductDetailEntity::getCommentHeight(double screenWidth) const
{
    return measuredtext::steppedHeight(recommend, 15, screenWidth - 10);
}

QString RPProductDetailEntity::descriptionPlaceholder()
{
    // The address is built from the current settings on each call, so a changed host is picked up.
    return platform::Settings::current().hosts.webSite + QStringLiteral("/pages/no-description.html");
}
