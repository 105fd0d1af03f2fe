/*
 * Lays out one review row: a 50-point round avatar on the left, the name and date on one line, and
 * the review's text in a text view below. The constructor runs loadNib, then awakeFromNib, to
 * build the views. initWithEntity fills them and sets the row's height from the text's measured
 * height.
 */
#include "product/RPProductDetailSiftCommentTableViewCell.h"

#include <QUrl>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/base/SmallViews.h"

#include "product/ProductRowLook.h"

namespace {
constexpr double kAvatarSide = 50;
}  // namespace

RPProductDetailSiftCommentTableViewCell::RPProductDetailSiftCommentTableViewCell(const QRectF &frame)
    : TableViewCell(frame)
{
    loadNib();
    awakeFromNib();
}

void RPProductDetailSiftCommentTableViewCell::loadNib()
{
    const double width = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    m_personImage = platform::makeView<platform::ImageView>(QRectF(8, 10, kAvatarSide, kAvatarSide));
    // Name and date share one line. The name stops 180 points short of the right edge, and the
    // right-aligned date spans from 110 to 10 points short of it.
    m_personName = smallviews::label(QRectF(68, 12, width - 180, 20), QString(), 14, smallviews::ink());
    m_creatTimeLbl = smallviews::label(QRectF(width - 110, 12, 100, 20), QString(), 12, smallviews::grey());
    m_creatTimeLbl->setTextAlignment(platform::HorizontalAlignment::Right);
    contentView()->addSubview(m_personImage);
    contentView()->addSubview(m_personName);
    contentView()->addSubview(m_creatTimeLbl);
}

void RPProductDetailSiftCommentTableViewCell::awakeFromNib()
{
    m_contentTV = platform::makeView<platform::TextView>();
    m_contentTV->setFont(platform::Font::system(13));
    m_contentTV->setUserInteractionEnabled(false);
    m_contentTV->setTextColor(smallviews::ink());
    m_contentTV->setBackgroundColor(Qt::transparent);
}

void RPProductDetailSiftCommentTableViewCell::initWithEntity(const RPProductDetailCommentEntity &entity)
{
    // The text's height comes from the entity, measured for the screen width. The text view takes
    // that height, and the row adds 63 for the header above the text.
    const double height = entity.getCommentHeight(platform::screen::width());
    m_personImage->setImageWithURL(QUrl(entity.profileImageUrl),
                                   platform::Image::named(QStringLiteral("doge")));
    m_personImage->setClipsToBounds(true);
    // Half the 50-point side turns the square into a circle, and clipping keeps the picture inside
    // it.
    m_personImage->setCornerRadius(kAvatarSide / 2);
    m_personName->setText(entity.screenName.isEmpty() ? QStringLiteral("游客") : entity.screenName);
    m_creatTimeLbl->setText(entity.createTime);
    m_contentTV->setFrame(
        QRectF(58, 55, RPProductDetailCommentEntity::commentTextWidth(platform::screen::width()), height));
    m_contentTV->setText(entity.content);
    addSubview(m_contentTV);
    setHeight(height + 63);
}
