/*
 * Builds a rounded grey box that holds the recommendation text, with a white pill badge (logo and
 * fixed title) drawn over its top edge, and a hidden grey band below it. The constructor only
 * makes the views. initWithEntity sizes the box and the band from the entity's text height at the
 * screen width, then sets the text.
 */
#include "product/RPShopIntroduceTableViewCell.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/base/SmallViews.h"

#include "product/ProductRowLook.h"

namespace {

// A half-point light grey border, shared by the box, the badge and the logo.
void frameIt(platform::View &view)
{
    view.setBorderWidth(0.5);
    view.setBorderColor(smallviews::lineGrey());
}

}  // namespace

RPShopIntroduceTableViewCell::RPShopIntroduceTableViewCell(const QRectF &frame) : TableViewCell(frame)
{
    m_baseView = smallviews::filled(QRectF(), smallviews::backdrop());
    m_baseView->setCornerRadius(4);
    frameIt(*m_baseView);
    addSubview(m_baseView);

    // Added after the box, so the badge (y 0–40) covers the box's top 20 points; a corner of 20 on
    // a view 40 tall rounds both ends fully.
    m_badge = smallviews::filled(QRectF(10, 0, 150, 40), QColor(Qt::white));
    m_badge->setClipsToBounds(true);
    m_badge->setCornerRadius(20);
    frameIt(*m_badge);
    addSubview(m_badge);
    auto logo = platform::makeView<platform::ImageView>(
        QRectF(2, 2, 36, 36), platform::Image::named(QStringLiteral("logoDoge.png")));
    logo->setClipsToBounds(true);
    // A corner of 18 on a 36-point square makes the logo a circle, inset 2 points within the
    // badge.
    logo->setCornerRadius(18);
    frameIt(*logo);
    m_badge->addSubview(logo);
    auto title = smallviews::label(QRectF(47, 0, 120, 40), QString(), 16, smallviews::ink());
    title->setText(QStringLiteral("如梵君告诉你"));
    m_badge->addSubview(title);

    m_introduceTV = platform::makeView<platform::TextView>();
    m_introduceTV->setBackgroundColor(Qt::transparent);
    m_introduceTV->setUserInteractionEnabled(false);
    m_introduceTV->setTextColor(smallviews::softInk());
    m_baseView->addSubview(m_introduceTV);

    m_lineView = smallviews::filled(QRectF(), smallviews::backdrop());
    m_lineView->setHidden(true);
    addSubview(m_lineView);
}

void RPShopIntroduceTableViewCell::initWithEntity(const RPProductDetailEntity &entity)
{
    const double height = entity.getCommentHeight(platform::screen::width());
    const double width = platform::screen::width();
    // The box starts at y 20 and is 25 points taller than the text: with a height of 100 on a 375
    // screen, the box spans 20–145 and is 355 wide, the text is 345 wide at 20–120 inside it, and
    // the band spans 155–165.
    m_baseView->setFrame(QRectF(10, 20, width - 20, height + 25));
    m_introduceTV->setFrame(QRectF(5, 20, m_baseView->width() - 10, height));
    m_introduceTV->setText(entity.recommend);
    m_introduceTV->setFont(platform::Font::system(14));
    m_lineView->setFrame(QRectF(0, height + 55, width, 10));
}
