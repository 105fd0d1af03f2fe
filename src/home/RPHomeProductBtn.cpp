/*
 * Builds a product tile. The constructor makes the picture square from the frame's width, then
 * stacks the title, the price and the former price with its strike child below it, plus a hidden
 * sold-out cover over the picture. The two init methods choose the price text, and the flash one
 * also sets the cover; both then go through fill for the shared parts.
 */
#include "home/RPHomeProductBtn.h"

#include <QUrl>

#include "platform/foundation/Value.h"
#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/CardText.h"

#include "home/HomeCellParts.h"

using platform::Font;
using platform::Image;

namespace {

const QColor kTitleColor(smallviews::ink());
const QColor kPriceColor(smallviews::red());
const QColor kFormerPriceColor(smallviews::grey());
constexpr double kFormerPriceFontSize = 12;

}  // namespace

RPHomeProductBtn::RPHomeProductBtn(const QRectF &frame) : Button(frame)
{
    const double w = frame.width();

    // A w by w square, 10 points down from the tile's top.
    m_productImg = platform::makeView<platform::ImageView>(QRectF(0, 10, w, w));
    m_productImg->setCornerRadius(4);
    m_productImg->setBorderWidth(0.5);
    m_productImg->setBorderColor(smallviews::lineGrey());
    m_productImg->setClipsToBounds(true);
    addSubview(m_productImg);

    m_titleLbl =
        platform::makeView<platform::TextView>(QRectF(-5, m_productImg->frame().height() + 10, w, 25));
    m_titleLbl->setUserInteractionEnabled(false);
    m_titleLbl->setTextColor(kTitleColor);
    m_titleLbl->setFont(Font::system(15));
    addSubview(m_titleLbl);

    m_priceLbl = platform::makeView<platform::Label>(QRectF(0, m_titleLbl->frame().bottom() + 5, w - 10, 17));
    m_priceLbl->setFont(Font::system(16));
    m_priceLbl->setTextColor(kPriceColor);
    addSubview(m_priceLbl);

    // Zero width until fill sizes it from the text.
    m_baseLbl = platform::makeView<platform::Label>(QRectF(0, m_priceLbl->frame().bottom(), 0, 17));
    m_baseLbl->setTextColor(kFormerPriceColor);
    m_baseLbl->setFont(Font::system(kFormerPriceFontSize));
    addSubview(m_baseLbl);

    // Made once; each fill lays it across the former price again.
    m_deleteView = platform::View::make();
    m_baseLbl->addSubview(m_deleteView);

    m_saledImg = platform::makeView<platform::ImageView>(m_productImg->bounds(),
                                                         Image::named(QStringLiteral("已抢光2")));
    m_saledImg->setCornerRadius(10);
    m_saledImg->setClipsToBounds(true);
    m_saledImg->setHidden(true);
    m_productImg->addSubview(m_saledImg);
}

void RPHomeProductBtn::initWithEntity(const RPHomeLightProductEntity &entity)
{
    // The cover shows unless flashBuyMax reads as above 0.
    m_saledImg->setHidden(platform::Value(entity.flashBuyMax).intValue() > 0);
    fill(entity, QStringLiteral("¥%1").arg(entity.flashPrice));
}

void RPHomeProductBtn::initWithNormalEntity(const RPTagDetailProductEntity &entity)
{
    fill(entity, entity.marketPrice);
}

void RPHomeProductBtn::fill(const ProductCardRecord &record, const QString &price)
{
    m_productImg->setImageWithURL(QUrl(record.imageUrl), Image::named(QStringLiteral("未加载-狗头")));
    m_titleLbl->setText(record.title);
    m_priceLbl->setText(price);

    m_baseLbl->setText(record.basePrice);
    // The width is set before the strike, so the line spans exactly the former price's text.
    m_baseLbl->setWidth(cardtext::width(record.basePrice, kFormerPriceFontSize));
    cardtext::strike(*m_deleteView, *m_baseLbl);
}
