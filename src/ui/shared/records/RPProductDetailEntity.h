#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/foundation/Money.h"
#include "platform/foundation/Value.h"

#include "ui/shared/records/RPProductDetailSkuEntity.h"

// The product of product detail, and one line of the carts, checkout and orders. Most fields keep the
// reply's text ("%@"); prices are written with two decimals. The SKU sheet writes the chosen SKU's
// price, limit and quantity into the same record the detail screen shows.
class RPProductDetailEntity {
public:
    QString imageUrl;
    QString marketPrice;  // the selling price; the chosen SKU's price once the SKU sheet set it
    QString basePricel;   // the former price
    QString title;
    QString recommend;
    QString buyMax;  // stock or purchase limit; "0" is sold out
    QString descriptionUrl;
    QString productId;
    QString isSku;
    QString isPraise;  // "0": not liked
    QString praiseCount;
    QString unit;
    QString vendorId;
    QString isFlashStr;  // "1" for a flash-sale product, else "0"
    QString flashPrice;
    QString postPrice;         // "0": free postage
    bool isFlash = false;      // set by the holder, before or after the fill (see initWithDictionary)
    quint64 flashEndTime = 0;  // seconds since 1970, set by the holder
    QString skuDesc;
    qint64 count = 0;
    bool click = false;
    QString isEnabled;
    qint64 status = 0;
    QString plusDesc;
    platform::Money plusPrice;
    platform::Money plusAllPrice;  // the add-on offer's threshold
    qint64 plusType = 0;           // 0: no add-on offer
    QString plusTitle;
    QString newskuProps;  // the SKU key of a cart or order line
    QString isBackapp;
    bool selected = false;
    platform::Money allPrice;  // postage + price × count, for display
    QString buyNum;            // the quantity chosen in the SKU sheet
    std::vector<std::shared_ptr<RPProductDetailSkuEntity>> pros;
    QString skuProps;
    QString index;

    // Fills the record from one product or cart-line item; fields the fill does not touch keep their
    // values. A holder that sets `isFlash` before the fill gets the flash limit (`flashBuyMax`) as
    // `buyMax`; one that sets it afterwards gets the ordinary `buyMax`.
    void initWithDictionary(const platform::Value &dic);

    // The height of `recommend` at 15 points in the screen width − 10, by the stepped rule.
    double getCommentHeight(double screenWidth) const;

    // The page shown for a product whose reply names no description page (a null address).
    static QString descriptionPlaceholder();
};
