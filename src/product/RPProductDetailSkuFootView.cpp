/*
 * Builds the quantity stepper as a full-width strip 60 points tall. loadNib lays out the caption,
 * minus, count and plus; awakeFromNib then frames the three controls and adds the hairlines. The
 * count lives only as the label's text: number parses it, and both buttons read it and write it
 * back, bounded by buyMaxNum, which the owning sheet sets.
 */
#include "product/RPProductDetailSkuFootView.h"

#include "platform/foundation/Value.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "product/ProductRowLook.h"

namespace {

constexpr double kStepSide = 30;
constexpr double kNumberWidth = 50;

void frameIt(platform::View &view)
{
    view.setBorderWidth(1);
    view.setBorderColor(smallviews::grey());
    view.setClipsToBounds(true);
}

std::shared_ptr<platform::Button> stepButton(const QRectF &frame, const QString &title)
{
    auto button = platform::makeView<platform::Button>(frame);
    button->setTitle(title);
    button->setTitleFont(platform::Font::system(18));
    button->setTitleColor(smallviews::ink());
    return button;
}

}  // namespace

RPProductDetailSkuFootView::RPProductDetailSkuFootView(const QRectF &frame) : View(frame)
{
    // awakeFromNib frames the controls that loadNib creates, so loadNib has to run first.
    loadNib();
    awakeFromNib();
}

void RPProductDetailSkuFootView::loadNib()
{
    const double width = platform::screen::width();
    // The frame passed to the constructor is replaced: full screen width, kHeight tall.
    setFrame(QRectF(0, 0, width, kHeight));
    setBackgroundColor(Qt::white);
    // Centres the 30-point controls vertically: (60 - 30) / 2 = 15.
    const double top = (kHeight - kStepSide) / 2;
    auto caption = smallviews::label(QRectF(10, top, 100, kStepSide), QString(), 15, smallviews::ink());
    caption->setText(QStringLiteral("购买数量"));
    addSubview(caption);
    // On a 375-point screen the minus sits at x 245, the label at 275 and the plus at 325, which
    // leaves 20 points on the right.
    m_reduceBtn =
        stepButton(QRectF(width - 20 - 2 * kStepSide - kNumberWidth, top, kStepSide, kStepSide), "-");
    m_buyNumLbl = smallviews::label(QRectF(m_reduceBtn->right(), top, kNumberWidth, kStepSide), QString(), 15,
                                    smallviews::ink());
    m_buyNumLbl->setTextAlignment(platform::HorizontalAlignment::Center);
    m_buyNumLbl->setText(QStringLiteral("1"));
    m_addBtn = stepButton(QRectF(m_buyNumLbl->right(), top, kStepSide, kStepSide), "+");
    m_reduceBtn->addAction([this](platform::Button &sender) { reduceNumAction(sender); });
    m_addBtn->addAction([this](platform::Button &sender) { addNumAction(sender); });
    addSubview(m_reduceBtn);
    addSubview(m_buyNumLbl);
    addSubview(m_addBtn);
}

void RPProductDetailSkuFootView::awakeFromNib()
{
    const double width = platform::screen::width();
    addSubview(smallviews::filled(QRectF(10, 0.5, width - 20, 0.5), smallviews::lineGrey()));
    for (const auto &part : {std::static_pointer_cast<platform::View>(m_reduceBtn),
                             std::static_pointer_cast<platform::View>(m_buyNumLbl),
                             std::static_pointer_cast<platform::View>(m_addBtn)})
        frameIt(*part);
    // The lower line sits 5 points above the bottom, at y 55.
    addSubview(smallviews::filled(QRectF(10, height() - 5, width - 20, 0.5), smallviews::lineGrey()));
}

qint64 RPProductDetailSkuFootView::number() const { return platform::Value(m_buyNumLbl->text()).intValue(); }

void RPProductDetailSkuFootView::reduceNumAction(platform::Button &)
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("countDown"));
    // With a limit of 0 the tap is still reported, but the count stays as it is.
    if (buyMaxNum == 0) return;
    // buyMinNum takes the shown count, and the count stops going down at 1.
    buyMinNum = number();
    if (buyMinNum <= 1) return;
    m_buyNumLbl->setText(QString::number(buyMinNum - 1));
}

void RPProductDetailSkuFootView::addNumAction(platform::Button &)
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("countUp"));
    if (buyMaxNum == 0) return;
    const qint64 current = number();
    // The count grows by one up to the limit, and a count above the limit is pulled back to it:
    // with a limit of 3, a shown 5 becomes 3.
    m_buyNumLbl->setText(QString::number(current >= buyMaxNum ? buyMaxNum : current + 1));
}
