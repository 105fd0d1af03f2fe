/*
 * Builds the catalog or tag header's views once, at construction, and fills them from an entity
 * each time it is shown. The constructor lays out a full-width background picture under a 30%
 * black veil, a badge centred 36 points from the top, and two white centred labels stacked under
 * the badge. initWithEntity keeps a copy of the entity, rounds the badge into a white-ringed
 * circle, sets both texts and loads both pictures from the entity's URLs.
 */
#include "home/RPCollectionReusableView.h"

#include <QUrl>

#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

#include "home/HomeCellParts.h"

namespace {

constexpr double kBadgeSize = 80;
constexpr double kBadgeTop = 36;

}  // namespace

RPCollectionReusableView::RPCollectionReusableView(const QRectF &frame) : platform::ReusableView(frame)
{
    loadNib();
}

void RPCollectionReusableView::loadNib()
{
    const double width = bounds().width();
    m_backImage = platform::makeView<platform::ImageView>(QRectF(0, 0, width, kHeight));
    m_backImage->setContentMode(platform::ImageView::ContentMode::AspectFill);
    m_backImage->setClipsToBounds(true);
    m_backImage->addSubview(smallviews::filled(m_backImage->bounds(), homecellparts::black(0.3)));
    addSubview(m_backImage);

    // Centred across the header: on a 375-point-wide view the 80-point badge starts at x = (375 −
    // 80) / 2 = 147.5.
    m_tagImage = platform::makeView<platform::ImageView>(
        QRectF((width - kBadgeSize) / 2, kBadgeTop, kBadgeSize, kBadgeSize));
    addSubview(m_tagImage);
    m_tagTitleLbl =
        platform::makeView<platform::Label>(QRectF(20, m_tagImage->frame().bottom() + 12, width - 40, 24));
    m_tagTitleLbl->setFont(platform::Font::boldSystem(18));
    m_tagTitleLbl->setTextColor(Qt::white);
    m_tagTitleLbl->setTextAlignment(platform::HorizontalAlignment::Center);
    addSubview(m_tagTitleLbl);
    m_descrLbl =
        platform::makeView<platform::Label>(QRectF(20, m_tagTitleLbl->frame().bottom() + 6, width - 40, 40));
    m_descrLbl->setFont(platform::Font::system(13));
    m_descrLbl->setTextColor(Qt::white);
    m_descrLbl->setNumberOfLines(2);
    m_descrLbl->setTextAlignment(platform::HorizontalAlignment::Center);
    addSubview(m_descrLbl);
}

void RPCollectionReusableView::initWithEntity(const RPTagDetailEntity *entity)
{
    // A null entity is replaced by a default-constructed one, so the labels and pictures take that
    // entity's values.
    m_entity = entity ? *entity : RPTagDetailEntity();
    m_tagImage->setCornerRadius(kBadgeSize / 2);
    m_tagImage->setBorderColor(Qt::white);
    m_tagImage->setBorderWidth(1);
    m_tagImage->setClipsToBounds(true);
    m_tagImage->setImageWithURL(QUrl(m_entity.imageUrl));
    m_descrLbl->setText(m_entity.tagDescription);
    m_tagTitleLbl->setText(m_entity.tag);
    m_backImage->setImageWithURL(QUrl(m_entity.imageUrlBig));
    // Sent back again on every fill so the badge and labels are drawn over the picture.
    sendSubviewToBack(m_backImage.get());
}
