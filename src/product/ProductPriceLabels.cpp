/*
 * Builds a product row's title, price, struck-through former price and stock labels in the
 * constructor, using full-screen-width frames. initWithEntity fills their texts and places them.
 * It calls changLabelWidthWithFont to fit both price labels to their texts below the title, and to
 * lay the strike line over the former price.
 */
#include "product/ProductPriceLabels.h"

#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/CardText.h"

#include "product/ProductRowLook.h"

using smallviews::label;

namespace {

constexpr double kPriceFontSize = 25;
constexpr double kBasePriceFontSize = 14;

}  // namespace

ProductPriceLabels::ProductPriceLabels(platform::View &host)
{
    const double width = platform::screen::width();
    // Half the screen less 20, minus 10. On a 375-wide screen this is 167.5, so the stock label
    // starts at x 197.5 and ends 10 points before the right edge.
    const double stockWidth = (width - 20) / 2 - 10;
    titleLbl = label(QRectF(10, 8, width - 5, 30), QString(), 18, smallviews::ink());
    priceLbl = label(QRectF(0, 38, width - 5, 20), QString(), kPriceFontSize, smallviews::red());
    basePriceLbl = label(QRectF(), QString(), kBasePriceFontSize, smallviews::grey());
    deleteView = smallviews::filled(QRectF(), smallviews::grey());
    tockNumLbl =
        label(QRectF(width - stockWidth - 10, 43, stockWidth, 20), QString(), 14, smallviews::grey());
    tockNumLbl->setTextAlignment(platform::HorizontalAlignment::Right);
    tockNumLbl->setHidden(true);
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             titleLbl, priceLbl, basePriceLbl, deleteView, tockNumLbl})
        host.addSubview(view);
}

void ProductPriceLabels::initWithEntity(const RPProductDetailEntity &entity)
{
    // During a flash sale the flash price is shown, otherwise the market price.
    const QString price = cardtext::yuan(entity.isFlash ? entity.flashPrice : entity.marketPrice);
    const QString basePrice = cardtext::yuan(entity.basePricel);
    priceLbl->setText(price);
    basePriceLbl->setText(basePrice);
    // Uses the same font sizes the labels were made with, so the measured widths match what the
    // labels draw.
    changLabelWidthWithFont(kPriceFontSize, kBasePriceFontSize, *priceLbl, *basePriceLbl, price, basePrice);
    // Once shown for a flash sale, the stock stays shown.
    if (entity.isFlash) {
        tockNumLbl->setHidden(false);
        // The stock text joins the amount left and its unit directly after the fixed prefix.
        tockNumLbl->setText(QStringLiteral("抢购剩余%1%2").arg(entity.buyMax, entity.unit));
    }
    titleLbl->setText(entity.title);
    // Titles that begin with 【 are set flush left; all others sit 10 points in.
    titleLbl->setLeft(entity.title.startsWith(QStringLiteral("【")) ? 0 : 10);
}

void ProductPriceLabels::changLabelWidthWithFont(double fontSize, double baseFontSize,
                                                 platform::Label &priceLabel, platform::Label &basePriceLabel,
                                                 const QString &priceStr, const QString &basePriceStr)
{
    const double priceWidth = productrowlook::oneLineWidth(priceStr, fontSize);
    // The price sits 28 points below the title's top: the title's top is 8, so the price is at 36.
    priceLabel.setFrame(QRectF(10, titleLbl->top() + 28, priceWidth, 30));
    const double baseWidth = productrowlook::oneLineWidth(basePriceStr, baseFontSize);
    // The former price starts 10 points right of the price and 3 points lower. With a price 80
    // wide it starts at x 100.
    basePriceLabel.setFrame(QRectF(priceLabel.left() + priceWidth + 10, priceLabel.top() + 3, baseWidth, 30));
    // The strike line is 1 point high, 15 points below the former price's top, and exactly as wide
    // as the former price's text.
    deleteView->setFrame(QRectF(basePriceLabel.left(), basePriceLabel.top() + 15, baseWidth, 1));
}
