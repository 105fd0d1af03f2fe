/*
 * Builds the flash-sale page's header in two steps. The constructor lays out the half-height
 * picture with its veil and pointer, the countdown box on it, and the white slogan. It then adds
 * an empty multi-line description label and a thin bottom line, neither with a frame yet.
 * initWithEntity fills the texts and picture, sizes the description from its measured text, and
 * places the line at the header's current bottom. The line therefore lands at the bottom only if
 * the header already has its final height.
 */
#include "home/RPHomeFreshViewCollectionReusableView.h"

#include <QUrl>

#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/records/MeasuredText.h"

#include "home/HomeCellParts.h"

namespace {

constexpr QSizeF kBoxSize(150, 70);
constexpr double kBoxCornerRadius = 6;
constexpr double kDescriptionFontSize = 14;
constexpr double kDescriptionLeft = 20;
constexpr double kDescriptionBelowPicture = 15;

// Every label this makes is centred; the description label is made without it and keeps the
// label's default alignment.
std::shared_ptr<platform::Label> makeLabel(const QRectF &frame, const platform::Font &font,
                                           const QColor &color)
{
    auto label = platform::makeView<platform::Label>(frame);
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(platform::HorizontalAlignment::Center);
    return label;
}

}  // namespace

RPHomeFreshViewCollectionReusableView::RPHomeFreshViewCollectionReusableView(const QRectF &frame)
    : platform::ReusableView(frame)
{
    setBackgroundColor(Qt::white);
    const double width = frame.width();
    const double screenWidth = platform::screen::width();
    m_productImg = platform::makeView<platform::ImageView>(QRectF(0, 0, width, width * 0.5));
    m_productImg->setUserInteractionEnabled(true);
    addSubview(m_productImg);
    // The veil is sized from the screen's width and the picture from the header's, so they match
    // only when the header is as wide as the screen.
    m_productImg->addSubview(
        smallviews::filled(QRectF(0, 0, screenWidth, screenWidth * 0.5), homecellparts::black(0.3)));
    homecellparts::addPointer(*m_productImg);
    // The box needs the picture's bounds, so it is built after the picture and before the slogan,
    // which is placed 20 points under the box.
    buildCountdownBox();
    m_productTitle = makeLabel(QRectF(0, m_backView->frame().bottom() + 20, screenWidth, 20),
                               platform::Font::named(QStringLiteral("Helvetica-Bold"), 20), Qt::white);
    m_productImg->addSubview(m_productTitle);

    m_recomdLbl = platform::makeView<platform::Label>();
    m_recomdLbl->setNumberOfLines(0);
    m_recomdLbl->setFont(platform::Font::system(kDescriptionFontSize));
    m_recomdLbl->setTextColor(smallviews::softInk());
    addSubview(m_recomdLbl);
    m_slipViewBottom = smallviews::filled(QRectF(), smallviews::lineGrey());
    addSubview(m_slipViewBottom);
}

void RPHomeFreshViewCollectionReusableView::buildCountdownBox()
{
    const QRectF picture = m_productImg->bounds();
    m_backView = smallviews::filled(QRectF(QPointF(), kBoxSize), homecellparts::black(0.6));
    m_backView->setCornerRadius(kBoxCornerRadius);
    // The same place as in the feed's flash block: on a 375-point header the box's middle is at y
    // = 187.5 / 3 + 10 = 72.5.
    m_backView->setCenter(QPointF(picture.width() * 0.5, picture.height() / 3 + 10));
    m_productImg->addSubview(m_backView);

    const double boxWidth = kBoxSize.width();
    // Here the countdown is on top, and the second line sits 4 points under it: y = 16 + 20 + 4 =
    // 40, ending at 54 inside the 70-point box.
    m_timeLbl = platform::makeView<RPHomeLightLabel>(QRectF(10, 16, boxWidth - 20, 20));
    m_timeLbl->setFont(platform::Font::system(20));
    m_timeLbl->setTextColor(smallviews::yellow());
    m_timeLbl->setTextAlignment(platform::HorizontalAlignment::Center);
    m_backView->addSubview(m_timeLbl);
    m_title = makeLabel(QRectF(0, m_timeLbl->frame().bottom() + 4, boxWidth, 14), platform::Font::system(14),
                        Qt::white);
    m_backView->addSubview(m_title);
}

void RPHomeFreshViewCollectionReusableView::initWithEntity(const RPTagDetailEntity &entity, double tempTime)
{
    m_title->setText(entity.salesCounts);
    m_productTitle->setText(entity.freshProductRecommend);
    m_productImg->setImageWithURL(QUrl(entity.freshProductImageUrl));

    const double screenWidth = platform::screen::width();
    const double textWidth = screenWidth - 2 * kDescriptionLeft;
    m_recomdLbl->setText(entity.freshProductDescription);
    // On a 375-point screen the text may wrap at 335 points (375 − 2 × 20) and starts 15 points
    // under the picture. Its width is the measured text's own width, and its height is the
    // entity's own measure for the screen's width.
    m_recomdLbl->setFrame(
        QRectF(kDescriptionLeft, m_productImg->frame().height() + kDescriptionBelowPicture,
               measuredtext::size(entity.freshProductDescription, kDescriptionFontSize, textWidth).width(),
               entity.getFreshRecomdHeigh(platform::screen::width())));

    m_timeLbl->initWithTime(tempTime);
    // A half-point line across the bottom, placed from the header's height at the time of this
    // call.
    m_slipViewBottom->setFrame(QRectF(0, bounds().height() - 0.5, screenWidth, 0.5));
}
