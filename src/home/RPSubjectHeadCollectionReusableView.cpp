/*
 * Builds the theme header's views once in the constructor and fills them from a model on each
 * `initWithEntity`. The views join the header only at the first fill that has a model.
 * `detailHeight` uses the same font and width as that layout, so the page can size the header
 * before the header exists.
 */
#include "home/RPSubjectHeadCollectionReusableView.h"

#include <QUrl>

#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/records/MeasuredText.h"

#include "home/HomeCellParts.h"

namespace {

constexpr double kDetailLeft = 20;
constexpr double kDetailBelowPicture = 15;

// There is 20 on each side; for example, a 375-wide screen gives 335.
double detailWidth() { return platform::screen::width() - 2 * kDetailLeft; }

}  // namespace

RPSubjectHeadCollectionReusableView::RPSubjectHeadCollectionReusableView(const QRectF &frame)
    : platform::ReusableView(frame)
{
    const double width = platform::screen::width();
    // The picture is half as tall as the screen is wide, for example 187.5 on a 375-wide screen.
    // The veil covers the whole picture.
    m_imageView = platform::makeView<platform::ImageView>(QRectF(0, 0, width, width * 0.5));
    const auto veil = smallviews::filled(m_imageView->bounds(), homecellparts::black(0.3));
    m_imageView->addSubview(veil);

    // Positions scale with screen width from a 320-wide layout; the title sits at y 53 there and
    // at about 62 on a 375-wide screen.
    m_titleLabel = platform::makeView<platform::Label>(QRectF(10, width * 53 / 320, width - 20, 20));
    m_titleLabel->setTextAlignment(platform::HorizontalAlignment::Center);
    m_titleLabel->setTextColor(Qt::white);
    m_titleLabel->setFont(platform::Font::named(QStringLiteral("Helvetica-Bold"), 20));
    veil->addSubview(m_titleLabel);

    // The box is 140 wide and centred, so its x is half the width minus 70.
    m_recommnd = platform::makeView<platform::Label>(QRectF(width * 0.5 - 70, width * 84 / 320, 140, 38));
    m_recommnd->setTextAlignment(platform::HorizontalAlignment::Center);
    m_recommnd->setTextColor(QColor(Qt::white));
    m_recommnd->setFont(platform::Font::system(14));
    m_recommnd->setBackgroundColor(homecellparts::black(0.6));
    m_recommnd->setCornerRadius(6);
    m_recommnd->setClipsToBounds(true);
    veil->addSubview(m_recommnd);
    homecellparts::addPointer(*m_imageView);

    // The detail label gets no frame here; each fill sets its frame from the text it shows.
    m_detailLabel = platform::makeView<platform::Label>();
    m_detailLabel->setTextColor(smallviews::softInk());
    m_detailLabel->setFont(platform::Font::system(kDetailFontSize));
    m_detailLabel->setBackgroundColor(QColor(Qt::white));
    m_detailLabel->setNumberOfLines(0);
}

double RPSubjectHeadCollectionReusableView::detailHeight(const QString &detail)
{
    return measuredtext::size(detail, kDetailFontSize, detailWidth()).height();
}

void RPSubjectHeadCollectionReusableView::initWithEntity(const RPSubjectHeadModel *model)
{
    setBackgroundColor(QColor(Qt::white));
    if (!model) return;
    // The superview check keeps a refill from adding the views twice. A null model returns above,
    // so a new header stays white and empty, and a reused header keeps what it showed before.
    if (!m_imageView->superview()) {
        addSubview(m_imageView);
        addSubview(m_detailLabel);
    }
    m_imageView->setImageWithURL(QUrl(model->imageUrlBig));
    m_titleLabel->setText(model->recommend);
    m_recommnd->setText(model->salesCounts + QStringLiteral("人在抢"));
    // The description starts 15 below the picture; for example, on a 375-wide screen it starts at
    // y 202.5.
    m_detailLabel->setFrame(QRectF(kDetailLeft, platform::screen::width() * 0.5 + kDetailBelowPicture,
                                   detailWidth(), detailHeight(model->detail)));
    m_detailLabel->setText(model->detail);
}
