#include "ui/shared/RPSHopDateButton.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/CartBadge.h"

using platform::HorizontalAlignment;

namespace {

constexpr double kBadgeSide = 15;

}  // namespace

RPSHopDateButton::RPSHopDateButton(const QRectF &frame)
    : Button(frame),
      m_picIV(platform::makeView<platform::ImageView>(
          QRectF(5, 0, 25, 25), platform::Image::named(QStringLiteral("购物车new@2x.png")))),
      m_countLabel(platform::makeView<platform::Label>(QRectF(20, 0, kBadgeSide, kBadgeSide)))
{
    m_picIV->setContentMode(platform::ImageView::ContentMode::AspectFit);
    addSubview(m_picIV);

    m_countLabel->setFont(platform::Font::system(9));
    m_countLabel->setTextColor(Qt::white);
    m_countLabel->setTextAlignment(HorizontalAlignment::Center);
    m_countLabel->setBackgroundColor(smallviews::red());
    m_countLabel->setCornerRadius(kBadgeSide / 2);
    m_countLabel->setClipsToBounds(true);
    addSubview(m_countLabel);
    // Drawn at once (a host shows the button only after its about-to-appear step refreshed the badge,
    // so the badge starts as that refresh leaves it), and again at every change of the count.
    CartBadge::keepDrawn(m_countLabel);
}

void RPSHopDateButton::initWithTime(qint64 /*time*/)
{
    setFrame(QRectF(platform::screen::width() - 43, 30, 34, 30));
}

void RPSHopDateButton::addShopCounts() { CartBadge::draw(*m_countLabel); }
