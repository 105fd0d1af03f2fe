/*
 * Lays out the flash-sale row. The constructor places the picture, title, time view, price labels,
 * sold-out cover and bottom strip at fixed positions derived from the screen width. initWithEntiy
 * fills them for one product. layOutPrices sizes the two price labels from their text widths and
 * lays the strike view, a child of the former-price label, across it.
 */
#include "home/RPHomeLightProductTableViewCell.h"

#include <QUrl>

#include "platform/foundation/Value.h"
#include "platform/ui/Animator.h"
#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/CardText.h"

#include "home/HomeCellParts.h"

namespace {

constexpr double kBelowPicture = 105;  // title, prices, countdown and the grey strip
constexpr double kTimeWidth = 83.2;
constexpr double kTimeHeight = 52;
constexpr double kTitleHeight = 17;
constexpr double kPriceFontSize = 20;
constexpr double kMarketFontSize = 14;

}  // namespace

double RPHomeLightProductTableViewCell::rowHeight()
{
    // On a 375-wide screen: 250 for the picture + 105 = 355.
    return platform::screen::width() / 3 * 2 + kBelowPicture;
}

RPHomeLightProductTableViewCell::RPHomeLightProductTableViewCell(const QRectF &frame)
    : platform::TableViewCell(QRectF(frame.topLeft(), QSizeF(platform::screen::width(), rowHeight())))
{
    const double width = platform::screen::width();
    const double height = rowHeight();
    const QRectF picture(0, 0, width, height - kBelowPicture);
    m_productIV = platform::makeView<platform::ImageView>(picture);
    contentView()->addSubview(m_productIV);
    m_title = platform::makeView<platform::Label>(
        QRectF(15, picture.height() + 20, width - kTimeWidth - 15 - 15 - 5, kTitleHeight));
    m_title->setTextColor(smallviews::ink());
    contentView()->addSubview(m_title);
    m_timeView = platform::makeView<RPHomeTimeView>(
        QRectF(width - kTimeWidth - 15, m_title->frame().top(), kTimeWidth, kTimeHeight));
    m_timeView->setCornerRadius(10);
    m_timeView->setClipsToBounds(true);
    m_priceLbl = platform::makeView<platform::Label>();
    m_marketLbl = platform::makeView<platform::Label>();
    m_deleteView = platform::View::make();
    m_marketLbl->addSubview(m_deleteView);
    m_backImage = platform::makeView<platform::ImageView>(
        picture, platform::Image::named(QStringLiteral("x已抢光.png")));
    // The 10-point grey strip at the bottom is part of the 105 points below the picture.
    m_bottomView = smallviews::filled(QRectF(0, height - 10, width, 10), smallviews::backdrop());
    contentView()->addSubview(m_bottomView);
}

void RPHomeLightProductTableViewCell::initWithEntiy(const std::shared_ptr<RPHomeLightProductEntity> &entity,
                                                    double time)
{
    // A null record leaves the row as it was, countdown included.
    if (!entity) return;
    m_timeView->initWithEntity(entity, time);
    loadPicture(entity);
    // A flashBuyMax below 1 counts as sold out. Index 1 puts the cover just above the picture, the
    // first subview, and below the texts.
    if (platform::Value(entity->flashBuyMax).intValue() < 1) {
        contentView()->insertSubview(m_backImage, 1);
    } else {
        m_backImage->removeFromSuperview();
    }
    m_title->setText(entity->title);
    // A title that starts with "【" moves 5 points left.
    m_title->setLeft(entity->title.startsWith(QStringLiteral("【")) ? 10 : 15);
    layOutPrices(*entity);
    contentView()->addSubview(m_timeView);
}

// Only a picture from the memory cache fades in, and only the first time a row shows its product.
void RPHomeLightProductTableViewCell::loadPicture(const std::shared_ptr<RPHomeLightProductEntity> &entity)
{
    platform::ImageView *picture = m_productIV.get();
    m_productIV->setImageWithURL(
        QUrl(entity->imageUrl), platform::Image(),
        [picture, entity](const platform::Image &image, platform::ImageSource source, const QUrl &) {
            if (image.isNull() || source != platform::ImageSource::MemoryCache || entity->haveAnimation)
                return;
            picture->setAlpha(0);
            // The flag is kept on the record, so a reused row showing the same product does not
            // fade it again.
            entity->haveAnimation = true;
            platform::Animator::animate(kFadeDuration, [picture] { picture->setAlpha(1); });
        });
}

void RPHomeLightProductTableViewCell::layOutPrices(const RPHomeLightProductEntity &entity)
{
    // The prices sit 15 points under the title's bottom.
    const double priceTop = m_title->frame().top() + kTitleHeight + 15;
    const QString price = cardtext::yuan(entity.flashPrice);
    const double priceWidth = cardtext::width(price, kPriceFontSize);
    m_priceLbl->setText(price);
    m_priceLbl->setFont(platform::Font::system(kPriceFontSize));
    m_priceLbl->setFrame(QRectF(15, priceTop, priceWidth, 20));
    m_priceLbl->setTextColor(smallviews::red());
    contentView()->addSubview(m_priceLbl);

    const QString market = cardtext::yuan(entity.basePrice);
    m_marketLbl->setText(market);
    m_marketLbl->setFont(platform::Font::system(kMarketFontSize));
    m_marketLbl->setFrame(
        QRectF(priceWidth + 10 + 10, priceTop + 3, cardtext::width(market, kMarketFontSize), 20));
    m_marketLbl->setTextAlignment(platform::HorizontalAlignment::Left);
    m_marketLbl->setTextColor(smallviews::grey());
    contentView()->addSubview(m_marketLbl);
    // The strike is laid only after the label has its final frame, so it spans the text.
    cardtext::strike(*m_deleteView, *m_marketLbl);
}
