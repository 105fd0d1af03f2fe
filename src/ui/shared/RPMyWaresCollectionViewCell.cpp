/*
 * Builds the two-column product card and fills it from a ProductCardRecord. The constructor sizes
 * the white card, the square picture and the title from the frame width. The fill step sets the
 * texts and places the two price labels by their measured widths along the foot of the content
 * view, with the strike line laid over the former price. The price frames use the content height
 * at fill time, so a grid must give the cell its final frame before filling it.
 */
#include "ui/shared/RPMyWaresCollectionViewCell.h"

#include "platform/foundation/Value.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/CardPicture.h"
#include "ui/shared/CardText.h"
#include "ui/shared/records/RecordFields.h"

namespace {

// The card, picture and title start 10 points down, which leaves the grey ground showing above.
constexpr double kBaseTop = 10;
constexpr double kPriceFontSize = 17;
constexpr double kBasePriceFontSize = 14;

std::shared_ptr<platform::Label> priceLabel(double fontSize, const QColor &colour)
{
    auto label = platform::makeView<platform::Label>();
    label->setFont(platform::Font::system(fontSize));
    label->setTextColor(colour);
    return label;
}

// The amount with two decimals, read exactly; a text that is no amount reads as its number, 0 for none.
QString twoDecimals(const QString &number) { return recordfields::amount(platform::Value(number)).yuan(); }

}  // namespace

RPMyWaresCollectionViewCell::RPMyWaresCollectionViewCell(const QRectF &frame)
    : CollectionViewCell(frame),
      m_baseView(platform::View::make(QRectF(0, kBaseTop, frame.width(), frame.height() - kBaseTop))),
      m_picIV(platform::makeView<platform::ImageView>(QRectF(0, kBaseTop, frame.width(), frame.width()))),
      m_titleTV(platform::makeView<platform::TextView>(
          QRectF(2, kBaseTop + frame.width(), frame.width() - 10, 52))),
      m_priceLbl(priceLabel(kPriceFontSize, smallviews::red())),
      m_basePriceLbl(priceLabel(kBasePriceFontSize, smallviews::grey())),
      m_lineView(platform::View::make())
{
    contentView()->setBackgroundColor(smallviews::backdrop());
    m_baseView->setBackgroundColor(Qt::white);
    m_titleTV->setFont(platform::Font::system(15));
    m_titleTV->setTextColor(smallviews::ink());
    m_titleTV->setBackgroundColor(Qt::transparent);
    m_titleTV->setUserInteractionEnabled(false);
    // Its frame is set only at fill time, where it strikes through the former price.
    m_lineView->setBackgroundColor(smallviews::grey());
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             m_baseView, m_picIV, m_titleTV, m_priceLbl, m_basePriceLbl, m_lineView})
        contentView()->addSubview(view);
}

void RPMyWaresCollectionViewCell::initHotShopListCellWithModel(
    const std::shared_ptr<ProductCardRecord> &model)
{
    cardpicture::load(*m_picIV, model, platform::Image::named(QStringLiteral("双排未加载")));
    m_titleTV->setText(model->title);

    const double height = contentView()->bounds().height();
    // Both amounts go through twoDecimals; only the current price is also wrapped by
    // cardtext::yuan.
    const QString price = cardtext::yuan(twoDecimals(model->marketPrice));
    m_priceLbl->setText(price);
    const double priceWidth = cardtext::width(price, kPriceFontSize);
    // For example, in a 250-point-high content view the price sits at y 205, 8 points in, and is
    // exactly as wide as its text.
    m_priceLbl->setFrame(QRectF(8, height - 45, priceWidth, 30));

    const QString basePrice = twoDecimals(model->basePrice);
    m_basePriceLbl->setText(basePrice);
    const double baseWidth = cardtext::width(basePrice, kBasePriceFontSize);
    // The former price starts 12 points past the price's right edge (8 + width + 12) and half a
    // point lower.
    m_basePriceLbl->setFrame(QRectF(priceWidth + 20, height - 44.5, baseWidth, 30));
    // The line spans the former price's text width, 15 points below its top, which is halfway down
    // the 30-point frame.
    m_lineView->setFrame(QRectF(m_basePriceLbl->left(), m_basePriceLbl->top() + 15, baseWidth, 1));
}
