/*
 * Builds a full-width product card: a picture two thirds as high as the screen is wide, then
 * title, recommendation, selling and former price, and the buyers count with its icon at the
 * right. The constructor creates every view once and adds it to the content view. initWithEntity
 * only sets texts and the picture, then lays out the rows that depend on text width. placePrices
 * must run before placePraise, because the praise row takes its top from the selling-price label's
 * frame.
 */
#include "home/RPHomeProductCollectionViewCell.h"

#include <QColor>
#include <QUrl>

#include "platform/media/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/CardText.h"

#include "home/HomeCellParts.h"

namespace {

// Below the picture: 27 + 44 + 22 + 10 + 4 points of title, recommendation, prices and margins.
constexpr double kTextHeight = 107;
// The lower hairline sits at cardHeight minus this, so it stays inside the card.
constexpr double kHairline = 0.5;
constexpr double kTextLeft = 15;
constexpr double kTextRightMargin = 20;
constexpr double kTitleTop = 10;
constexpr double kTitleHeight = 17;
constexpr double kRecommendHeight = 44;
constexpr double kSmallFontSize = 13;
constexpr double kPriceFontSize = 22;
constexpr double kPriceLeft = 10;
constexpr double kPriceTop = 4;
constexpr double kPriceHeight = 22;
constexpr double kBasePriceGap = 10;
constexpr double kBasePriceDrop = 4;
constexpr double kBasePriceHeight = 20;
constexpr double kPraiseRightMargin = 10;
constexpr double kPraiseDrop = 8;
constexpr double kPraiseHeight = 12;
constexpr double kZanSize = 12;
constexpr double kZanGap = 5;
constexpr double kZanRise = 0.5;

// For example, a 375-point screen gives a 250-point picture and, with the text, a 357-point card.
double pictureHeight() { return platform::screen::width() / 3 * 2; }

// Shared by the recommendation, former-price and praise labels.
std::shared_ptr<platform::Label> smallGreyLabel()
{
    auto label = platform::makeView<platform::Label>();
    label->setFont(platform::Font::system(kSmallFontSize));
    label->setTextColor(smallviews::grey());
    return label;
}

}  // namespace

// Static, so the feed can size items without building a cell.
double RPHomeProductCollectionViewCell::cardHeight() { return pictureHeight() + kTextHeight; }

RPHomeProductCollectionViewCell::RPHomeProductCollectionViewCell(const QRectF &frame)
    : platform::CollectionViewCell(frame)
{
    const double width = platform::screen::width();
    setBackgroundColor(Qt::white);
    // Only the origin of the given frame is kept; the size always comes from the screen width and
    // cardHeight.
    setFrame(QRectF(frame.topLeft(), QSizeF(width, cardHeight())));

    m_productIV = platform::makeView<platform::ImageView>(QRectF(0, 0, width, pictureHeight()));

    // Starting at x 15 with width minus 20, the title ends 5 points short of the right edge.
    m_title = platform::makeView<platform::Label>(
        QRectF(kTextLeft, pictureHeight() + kTitleTop, width - kTextRightMargin, kTitleHeight));
    m_title->setTextColor(smallviews::ink());

    m_recommendLbl = smallGreyLabel();
    // Reads the title's frame, so the title must be laid out first.
    m_recommendLbl->setFrame(
        QRectF(kTextLeft, m_title->frame().bottom(), width - kTextRightMargin, kRecommendHeight));
    // Two lines fit in the 44-point height.
    m_recommendLbl->setNumberOfLines(2);

    m_priceLbl = platform::makeView<platform::Label>();
    m_priceLbl->setFont(platform::Font::system(kPriceFontSize));
    m_priceLbl->setTextColor(smallviews::red());
    m_basePriceLbl = smallGreyLabel();
    // Sits inside the former-price label and is handed to cardtext::strike with it on each fill.
    m_deletView = platform::View::make();
    m_basePriceLbl->addSubview(m_deletView);

    // Placed at the origin for now; placePraise sets its real position.
    m_zanImg = platform::makeView<platform::ImageView>(
        QRectF(0, 0, kZanSize, kZanSize), platform::Image::named(QStringLiteral("购物车小图标")));
    m_praiseLbl = smallGreyLabel();

    const auto &content = contentView();
    content->addSubview(m_productIV);
    content->addSubview(homecellparts::makeHairline(0));
    content->addSubview(homecellparts::makeHairline(cardHeight() - kHairline));
    content->addSubview(m_title);
    content->addSubview(m_recommendLbl);
    content->addSubview(m_zanImg);
    content->addSubview(m_praiseLbl);
    // Made once per card; each fill only lays them out again.
    content->addSubview(m_priceLbl);
    content->addSubview(m_basePriceLbl);
}

void RPHomeProductCollectionViewCell::initWithEntity(const RPTagDetailProductEntity &entity)
{
    // The placeholder shows until the picture at the URL arrives.
    m_productIV->setImageWithURL(QUrl(entity.imageUrl), platform::Image::named(QStringLiteral("home未加载")));
    m_title->setText(entity.title);
    m_recommendLbl->setText(entity.recommend);
    // Must come before placePraise, which reads the selling-price frame.
    placePrices(entity);
    placePraise(entity);
}

void RPHomeProductCollectionViewCell::placePrices(const RPTagDetailProductEntity &entity)
{
    const QString price = cardtext::yuan(entity.marketPrice);
    m_priceLbl->setText(price);
    // The width is fitted to the text so the former price can follow it.
    m_priceLbl->setFrame(QRectF(kPriceLeft, m_recommendLbl->frame().bottom() + kPriceTop,
                                cardtext::width(price, kPriceFontSize), kPriceHeight));

    const QString basePrice = cardtext::yuan(entity.basePrice);
    const QRectF priceFrame = m_priceLbl->frame();
    m_basePriceLbl->setText(basePrice);
    // Starts 10 points right of the selling price and 4 points lower; a selling price at x 10 and
    // 50 wide puts it at x 70.
    m_basePriceLbl->setFrame(QRectF(priceFrame.right() + kBasePriceGap, priceFrame.top() + kBasePriceDrop,
                                    cardtext::width(basePrice, kSmallFontSize), kBasePriceHeight));
    // Runs after the former-price label has its new text and frame.
    cardtext::strike(*m_deletView, *m_basePriceLbl);
}

void RPHomeProductCollectionViewCell::placePraise(const RPTagDetailProductEntity &entity)
{
    // The count is taken as text and prefixed to the suffix unchanged.
    const QString praise = entity.praiseCount + QStringLiteral("人购买");
    const double width = cardtext::width(praise, kSmallFontSize);
    m_praiseLbl->setText(praise);
    // Right-aligned by hand: x is screen width minus 10 minus text width, so 60 points of text on
    // a 375-point screen start at x 305; top is 8 below the selling price.
    m_praiseLbl->setFrame(QRectF(platform::screen::width() - kPraiseRightMargin - width,
                                 m_priceLbl->frame().top() + kPraiseDrop, width, kPraiseHeight));
    const QRectF praiseFrame = m_praiseLbl->frame();
    // The icon sits 5 points left of the count and half a point higher.
    m_zanImg->setFrame(
        QRectF(praiseFrame.left() - kZanSize - kZanGap, praiseFrame.top() - kZanRise, kZanSize, kZanSize));
}
