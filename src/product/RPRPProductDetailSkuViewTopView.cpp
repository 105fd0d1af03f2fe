/*
 * Builds and lays out the SKU sheet's head. The constructor makes the picture, the price, the
 * strike line and three text rows, with empty frames or texts until a product arrives.
 * initWithEntity fills the texts and places each row below the price, measuring each text in the
 * system font with the shared measurer. setPositions and arrageSkuLblAndUnitbl place rows again
 * after their texts change. Call setProductPros before initWithEntity, since the prompt is built
 * from the properties stored then. Call initWithEntity before either layout method or stockWidth,
 * because they read the stored product.
 */
#include "product/RPRPProductDetailSkuViewTopView.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/text/TextMeasurer.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/CardText.h"

#include "product/ProductRowLook.h"

namespace {

// The box is this tall so that only the given width limits a measurement.
constexpr double kMeasureHeight = 10000;

// The width of `text` in the system font of `fontSize`, wrapped within `boxWidth`.
QSizeF measured(const QString &text, double fontSize, double boxWidth)
{
    return platform::TextMeasurer::shared().boundingSize(text, platform::Font::system(fontSize),
                                                         QSizeF(boxWidth, kMeasureHeight));
}

}  // namespace

RPRPProductDetailSkuViewTopView::RPRPProductDetailSkuViewTopView(const QRectF &frame) : View(frame)
{
    // Both steps run here, so every subview exists once construction returns.
    loadNib();
    awakeFromNib();
}

void RPRPProductDetailSkuViewTopView::loadNib()
{
    setBackgroundColor(Qt::white);
    m_imageView = platform::makeView<platform::ImageView>(QRectF(10, 10, 100, 100));
    m_imageView->setContentMode(platform::ImageView::ContentMode::AspectFill);
    m_imageView->setClipsToBounds(true);
    addSubview(m_imageView);
}

void RPRPProductDetailSkuViewTopView::awakeFromNib()
{
    // The stock, unit and prompt labels are made here but are only added to the view in
    // initWithEntity.
    m_basePriceLbl = smallviews::label(QRectF(), QString(), 15, smallviews::grey());
    m_marketPrice = smallviews::label(QRectF(kPriceLeft, 10, 0, 20), QString(), 17, smallviews::red());
    m_deleteView = smallviews::filled(QRectF(), smallviews::grey());
    addSubview(m_basePriceLbl);
    addSubview(m_marketPrice);
    addSubview(m_deleteView);
    m_skuNumLbl = smallviews::label(QRectF(), QString(), 15, smallviews::grey());
    m_unitLbl = smallviews::label(QRectF(), QString(), 15, smallviews::grey());
    m_prosLbl = smallviews::label(QRectF(), QString(), 13, smallviews::grey());
}

void RPRPProductDetailSkuViewTopView::setProductPros(
    const std::vector<std::shared_ptr<RPProductDetailSkuEntity>> &productPros)
{
    m_productPros = productPros;
}

double RPRPProductDetailSkuViewTopView::stockWidth() const
{
    return measured(m_entity->buyMax, 15, platform::screen::width()).width();
}

void RPRPProductDetailSkuViewTopView::initWithEntity(const std::shared_ptr<RPProductDetailEntity> &entity)
{
    // Stored first, because stockWidth below reads the buyMax of m_entity.
    m_entity = entity;
    m_marketPrice->setTextColor(smallviews::red());
    m_imageView->setImageWithURL(QUrl(entity->imageUrl),
                                 platform::Image::named(QStringLiteral("cell-loading.jpg")));

    const double priceLeft = m_marketPrice->left();
    // Rows step 25 points down from the price: with the price at top 10, the stock and unit sit at
    // 35.
    const double stockTop = m_marketPrice->top() + 25;
    m_skuNumLbl->setFrame(QRectF(priceLeft, stockTop, stockWidth(), 20));
    m_skuNumLbl->setText(entity->buyMax);
    // A flash sale shows its flash price in place of the market price.
    m_marketPrice->setText(cardtext::yuan(entity->isFlash ? entity->flashPrice : entity->marketPrice));
    m_basePriceLbl->setText(cardtext::yuan(entity->basePricel));
    // Runs after both prices have their texts, since it sizes both labels by measuring those
    // texts.
    setPositions();
    addSubview(m_skuNumLbl);

    m_unitLbl->setFrame(QRectF(priceLeft + stockWidth(), stockTop, 50, 20));
    m_unitLbl->setText(entity->unit);
    addSubview(m_unitLbl);

    QStringList names;
    for (const auto &property : m_productPros) names.append(property->proName);
    // The names follow the fixed lead, joined by commas; with no properties the prompt is the lead
    // alone.
    const QString prompt = QStringLiteral("请选择") + names.join(QLatin1Char(','));
    const QSizeF size = measured(prompt, 15, platform::screen::width() - priceLeft);
    // The height left below the unit row, so the prompt stays inside the head: a unit top of 35
    // gives 120 − (35 + 45) = 40, so the prompt at top 57 ends by 97.
    const double room = kHeight - (m_unitLbl->top() + 25 + 20);
    m_prosLbl->setFrame(
        QRectF(priceLeft, m_unitLbl->top() + 22, size.width(), std::min(size.height(), room)));
    m_prosLbl->setText(prompt);
    addSubview(m_prosLbl);
}

void RPRPProductDetailSkuViewTopView::setPositions()
{
    const double width = platform::screen::width();
    // The price may take all the width from its left edge to the screen edge, and its label is
    // then shrunk to the measured width.
    const double priceWidth = measured(m_marketPrice->text(), 17, width - m_marketPrice->left()).width();
    m_marketPrice->setWidth(priceWidth);
    m_basePriceLbl->setFrame(QRectF(m_marketPrice->left() + priceWidth + 5, m_marketPrice->top(),
                                    measured(m_basePriceLbl->text(), 15, width).width(), 20));
    // A 1-point line across the middle of the former price draws its strike, as wide as that
    // label.
    m_deleteView->setFrame(QRectF(m_basePriceLbl->left(),
                                  m_basePriceLbl->top() + m_basePriceLbl->height() / 2,
                                  m_basePriceLbl->width(), 1));
}

void RPRPProductDetailSkuViewTopView::arrageSkuLblAndUnitbl()
{
    // Same placement as in initWithEntity, for when the stock text changes: the stock at the
    // price's left, the unit right after the measured stock width.
    const double stockTop = m_marketPrice->top() + 25;
    m_skuNumLbl->setFrame(QRectF(m_marketPrice->left(), stockTop, stockWidth(), 20));
    m_unitLbl->setFrame(QRectF(m_marketPrice->left() + stockWidth(), stockTop, 50, 20));
}

void RPRPProductDetailSkuViewTopView::setPicWithUrl(const QString &url)
{
    m_imageView->setImageWithURL(QUrl(url));
}
