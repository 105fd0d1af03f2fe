#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/ui/ViewController.h"

#include "ui/shared/records/RPProductDetailEntity.h"
#include "ui/shared/records/RPProductDetailSkuEntity.h"

// Buying one product at once: the order confirmation of the product the SKU sheet chose.
struct OrderSureScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPOrderSureViewController";
    // The product; its unit price is `flashPrice` for a flash sale, else `marketPrice` (the chosen
    // SKU's price).
    std::shared_ptr<RPProductDetailEntity> productEntity;
    // One row per property, each with its chosen value: shown as pairs, joined into the line's skuDesc.
    std::vector<std::shared_ptr<RPProductDetailSkuEntity>> skuContents;
    QString skuString;  // the SKU key, sent as skuProps
    qint64 buyNum;      // the quantity
    qint64 buyMax;      // the chosen SKU's purchase limit
    // The product page, handed on to the order detail a failed payment opens.
    std::weak_ptr<platform::ViewController> preView;
};
