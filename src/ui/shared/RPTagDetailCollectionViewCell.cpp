/*
 * Builds the product grid card in stages: the constructor creates and styles the picture, title
 * and price labels once, layoutSubviews makes the picture a square across the card's width with
 * the title beneath, and initWithEntity fills in a record and places the price labels by their
 * measured text widths. The former-price label carries a strike view as its subview.
 * initTagDetailCellWithModel sets contents only and keeps whatever frames the labels already have.
 */
#include "ui/shared/RPTagDetailCollectionViewCell.h"

#include <QColor>
#include <QUrl>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/CardPicture.h"
#include "ui/shared/CardText.h"

namespace {

constexpr double kCornerRadius = 2.0;
constexpr double kPriceFontSize = 17;
constexpr double kBasePriceFontSize = 14;
constexpr double kTitleFontSize = 13;
constexpr double kPriceLeft = 10;
constexpr double kPriceBelowPicture = 55;  // the price's top, below the square picture
constexpr double kPriceGap = 8;
constexpr double kPriceHeight = 20;
// The title sits between the picture and the price, two lines of text inside the text view's insets.
constexpr double kTitleInset = 5;
constexpr double kTitleTop = 3;
constexpr double kTitleHeight = 50;

}  // namespace

RPTagDetailCollectionViewCell::RPTagDetailCollectionViewCell(const QRectF &frame)
    : platform::CollectionViewCell(frame)
{
    // With no layout file, the constructor runs both steps itself: picture and title first, then
    // the card styling and the price labels.
    loadNib();
    awakeFromNib();
}

void RPTagDetailCollectionViewCell::loadNib()
{
    m_picIV = platform::makeView<platform::ImageView>();
    m_titleTV = platform::makeView<platform::TextView>();
    m_titleTV->setFont(platform::Font::system(kTitleFontSize));
    m_titleTV->setTextColor(smallviews::ink());
    m_titleTV->setBackgroundColor(Qt::transparent);
    // A tap on the title is a tap on the card, which the grid answers.
    m_titleTV->setUserInteractionEnabled(false);
    contentView()->addSubview(m_picIV);
    contentView()->addSubview(m_titleTV);
}

void RPTagDetailCollectionViewCell::awakeFromNib()
{
    setCornerRadius(kCornerRadius);
    setClipsToBounds(true);
    setBackgroundColor(Qt::white);

    m_priceLbl = platform::makeView<platform::Label>();
    m_priceLbl->setFont(platform::Font::system(kPriceFontSize));
    m_priceLbl->setTextColor(smallviews::red());
    m_basePriceLbl = platform::makeView<platform::Label>();
    m_basePriceLbl->setFont(platform::Font::system(kBasePriceFontSize));
    m_basePriceLbl->setTextColor(smallviews::grey());
    m_deletView = platform::View::make();
    // Made once per card; each fill only lays them out again.
    contentView()->addSubview(m_priceLbl);
    contentView()->addSubview(m_basePriceLbl);
    m_basePriceLbl->addSubview(m_deletView);
}

void RPTagDetailCollectionViewCell::layoutSubviews()
{
    platform::CollectionViewCell::layoutSubviews();
    const double width = contentView()->bounds().width();
    // Example: a card whose content is 170 wide gets a 170 by 170 picture, and a title at x = 5, y
    // = 173, 160 wide and 50 high.
    m_picIV->setFrame(QRectF(0, 0, width, width));
    m_titleTV->setFrame(QRectF(kTitleInset, width + kTitleTop, width - 2 * kTitleInset, kTitleHeight));
}

void RPTagDetailCollectionViewCell::initWithEntity(const std::shared_ptr<ProductCardRecord> &entity)
{
    cardpicture::load(*m_picIV, entity);
    m_titleTV->setText(entity->title);

    const QString price = cardtext::yuan(entity->marketPrice);
    m_priceLbl->setText(price);
    // The price's top is taken from the card's frame width, not the content width: a 170-wide card
    // puts it at y = 225. Its width is the measured text width, so the former price can follow
    // right after it.
    m_priceLbl->setFrame(QRectF(kPriceLeft, frame().width() + kPriceBelowPicture,
                                cardtext::width(price, kPriceFontSize), kPriceHeight));

    // The former price goes without the currency sign on this card.
    m_basePriceLbl->setText(entity->basePrice);
    const QRectF priceFrame = m_priceLbl->frame();
    // The former price shares the price's top and starts kPriceGap to its right; a price label
    // ending at x = 60 puts it at x = 68.
    m_basePriceLbl->setFrame(QRectF(priceFrame.right() + kPriceGap, priceFrame.top(),
                                    cardtext::width(entity->basePrice, kBasePriceFontSize), kPriceHeight));
    // Called after the label's text and frame are final, since the strike view lives inside that
    // label.
    cardtext::strike(*m_deletView, *m_basePriceLbl);
}

void RPTagDetailCollectionViewCell::initTagDetailCellWithModel(const ProductCardRecord &model)
{
    // Unlike initWithEntity, this loads the picture straight from its URL, without the cardpicture
    // helper, and leaves the former price and all frames untouched.
    m_picIV->setImageWithURL(QUrl(model.imageUrl));
    m_titleTV->setText(model.title);
    m_priceLbl->setText(cardtext::yuan(model.marketPrice));
}
