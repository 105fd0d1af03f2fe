#pragma once

#include <QString>

#include <memory>

#include "ui/shared/records/RPProductDetailEntity.h"

namespace platform {
class Label;
class View;
}  // namespace platform

// The title, price, struck-through former price and flash-sale stock of a product row, as the price
// row and the combined price-and-offer row both show them.
class ProductPriceLabels {
public:
    // Makes the labels and adds them to `host`.
    explicit ProductPriceLabels(platform::View &host);

    // Fills and places the labels from the product: its flash price during a flash sale, else its
    // price; the former price struck through to the right; the stock left during a flash sale.
    void initWithEntity(const RPProductDetailEntity &entity);

    // Sizes the two price labels to their texts in `fontSize` and `baseFontSize` and places the former
    // price and its strike line right of the price.
    void changLabelWidthWithFont(double fontSize, double baseFontSize, platform::Label &priceLabel,
                                 platform::Label &basePriceLabel, const QString &priceStr,
                                 const QString &basePriceStr);

    std::shared_ptr<platform::Label> titleLbl;
    std::shared_ptr<platform::Label> priceLbl;
    std::shared_ptr<platform::Label> basePriceLbl;
    std::shared_ptr<platform::View> deleteView;
    std::shared_ptr<platform::Label> tockNumLbl;
};
