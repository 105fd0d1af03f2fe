/*
 * Lays out one review on a white card. The constructor builds the avatar, name, stars, date and
 * text views once. Both init methods go through fill, which sizes the card to the entity's
 * measured text height plus a fixed extra: 60 on the reviews page, 70 on the product page.
 * initWithEntity adds a single separator, made on first use, and places it against the card's
 * final height. initWithCommentEntity hides that separator, in case an earlier initWithEntity made
 * it.
 */
#include "product/RPNewProductCommentCell.h"

#include <QUrl>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/RPProductScoreView.h"

#include "product/ProductRowLook.h"

namespace {

constexpr double kAvatarSide = 40;
constexpr double kReviewCardExtra = 60;
constexpr double kDetailCardExtra = 70;

}  // namespace

using smallviews::label;

RPNewProductCommentCell::RPNewProductCommentCell(const QRectF &frame) : TableViewCell(frame)
{
    const double width = platform::screen::width();
    // The cell and its content are stretched to the screen width, overriding the frame passed in.
    setWidth(width);
    contentView()->setWidth(width);
    contentView()->setBackgroundColor(smallviews::backdrop());

    m_baseView = platform::View::make();
    m_baseView->setBackgroundColor(Qt::white);
    contentView()->addSubview(m_baseView);

    m_infoIamgeView = platform::makeView<platform::ImageView>(
        QRectF(10, 10, kAvatarSide, kAvatarSide), platform::Image::named(QStringLiteral("未登录-头像")));
    m_infoIamgeView->setClipsToBounds(true);
    m_infoIamgeView->setCornerRadius(kAvatarSide / 2);
    m_baseView->addSubview(m_infoIamgeView);

    m_nameLabel =
        label(QRectF(m_infoIamgeView->left() + 55, 18, width - 220, 25), QString(), 13, smallviews::grey());
    m_baseView->addSubview(m_nameLabel);

    // The stars are added to the content view, not the card, and stay hidden until fill sees a
    // level above zero.
    m_scoreView =
        platform::makeView<RPProductScoreView>(QRectF(width - 165, m_nameLabel->top() + 7, 180, kStarPitch));
    m_scoreView->setHidden(true);
    m_scoreView->setUserInteractionEnabled(false);
    contentView()->addSubview(m_scoreView);

    // Right-aligned, so the date ends 15 points before the right edge.
    m_timeLable =
        label(QRectF(width - 115, m_nameLabel->top() + 1.5, 100, 25), QString(), 12, smallviews::grey());
    m_timeLable->setTextAlignment(platform::HorizontalAlignment::Right);
    m_baseView->addSubview(m_timeLable);

    m_conTextLabel = label(QRectF(), QString(), 15, smallviews::ink());
    m_conTextLabel->setNumberOfLines(0);
    m_baseView->addSubview(m_conTextLabel);
}

void RPNewProductCommentCell::initWithCommentEntity(const RPProductDetailCommentEntity &entity)
{
    fill(entity, kReviewCardExtra);
    // A cell that initWithEntity filled before keeps its separator object, so it is hidden here.
    if (m_lineView) m_lineView->setHidden(true);
}

void RPNewProductCommentCell::initWithEntity(const RPProductDetailCommentEntity &entity)
{
    fill(entity, kDetailCardExtra);
    // One separator, placed again on every fill, so a reused row never stacks old lines.
    if (!m_lineView) {
        m_lineView = smallviews::filled(QRectF(), smallviews::lineGrey());
        m_baseView->addSubview(m_lineView);
    }
    const double left = m_nameLabel->left();
    // Placed after fill, because it uses the card's new height. It runs from the name's left edge
    // to the content's right edge, 5 points above the card's bottom.
    m_lineView->setFrame(QRectF(left, m_baseView->height() - 5, contentView()->width() - left, 0.5));
    m_lineView->setHidden(false);
}

void RPNewProductCommentCell::fill(const RPProductDetailCommentEntity &entity, double cardExtra)
{
    // The height comes from the entity for this screen width; the card adds cardExtra, so text 40
    // high gives a card 100 or 110 high.
    const double height = entity.getCommentHeight(platform::screen::width());
    m_baseView->setFrame(QRectF(0, 0, platform::screen::width(), height + cardExtra));
    // As wide as the text was measured, so it wraps into the lines its height was made for.
    m_conTextLabel->setFrame(QRectF(m_nameLabel->left(), m_timeLable->top() + 32,
                                    RPProductDetailCommentEntity::commentTextWidth(platform::screen::width()),
                                    height));
    m_conTextLabel->setText(entity.content);
    m_infoIamgeView->setImageWithURL(QUrl(entity.profileImageUrl),
                                     platform::Image::named(QStringLiteral("未登录-头像")));
    // Names longer than kNameLength are cut: a 10-character name shows its first 8.
    m_nameLabel->setText(entity.screenName.size() > kNameLength ? entity.screenName.left(kNameLength)
                                                                : entity.screenName);
    m_scoreView->setHidden(entity.level <= 0);
    // The red part's width is (level + 1) × kStarPitch: level 3 gives 52.
    if (entity.level > 0)
        m_scoreView->redView()->setFrame(
            QRectF(0, -0.5, double(entity.level) * kStarPitch + kStarPitch, kStarPitch));
    m_timeLable->setText(entity.createTime);
}

// Removes every subview of the content view, including the card and the stars, which only the
// constructor creates.
void RPNewProductCommentCell::removeAllImageViews() { contentView()->removeAllSubviews(); }
