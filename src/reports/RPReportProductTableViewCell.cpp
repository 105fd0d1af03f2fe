/*
 * Builds and lays out one numbered product card. The constructor makes every subview once on a
 * white rounded card inside the content view: buildHead makes the heading row and buildBody makes
 * the body views. initWithEntity then places the body from the top down for one record. It
 * measures the recommend text, puts the square picture under it, and passes the picture's bottom
 * to layOutPrices. The card and the row are then sized from the buy-now picture's bottom, so the
 * height depends only on the recommend text and the screen width. setRow must come before
 * initWithEntity, because the badge number is read from row there.
 */
#include "reports/RPReportProductTableViewCell.h"

#include "platform/media/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/CardText.h"

#include "reports/ReportPicture.h"
#include "reports/ReportText.h"

using platform::Font;
using platform::Image;
using platform::ImageView;
using platform::Label;
using platform::View;

namespace {

// recommendHeight measures with this size at width w − 40, the same size and width the product
// report's heightForRow uses for this text.
constexpr double kRecommendFontSize = 16;
constexpr double kPriceFontSize = 20;
constexpr double kSmallFontSize = 13;
// The former price and its strike line get this fixed width, however long the price text is.
constexpr double kBaseWidth = 60;
// layOutPrices puts this picture at x = w − 117.5 in card coordinates. Its right edge is then at w
// − 30, 10 points inside the card, which is w − 20 wide.
const QSizeF kBuySize(87.5, 34.5);

// Returns a label with no frame or text; callers set both.
std::shared_ptr<Label> label(const QColor &colour, const Font &font)
{
    auto label = platform::makeView<Label>();
    label->setTextColor(colour);
    label->setFont(font);
    return label;
}

// The label starts 10 into the card, which is w − 20 wide, so it wraps at w − 40 and leaves 10
// points on the right.
double recommendHeight(const RPRepoet2model &entity)
{
    return reporttext::height(entity.recommend, kRecommendFontSize, platform::screen::width() - 40);
}

// The price string is shown as received, with only the currency sign in front.
QString yuan(const QString &price) { return QStringLiteral("￥") + price; }

}  // namespace

RPReportProductTableViewCell::RPReportProductTableViewCell(const QRectF &frame) : TableViewCell(frame)
{
    // Both builders run once per cell; a reused cell is only refilled through initWithEntity.
    contentView()->setBackgroundColor(smallviews::backdrop());
    setSelectionStyle(SelectionStyle::None);
    buildHead();
    buildBody();
}

void RPReportProductTableViewCell::buildHead()
{
    const double w = platform::screen::width();
    // initWithEntity always replaces this frame with the measured height, so the 1000 only holds
    // until the first filling.
    cellBackGroundView = View::make(QRectF(10, 0, w - 20, 1000));
    cellBackGroundView->setBackgroundColor(Qt::white);
    cellBackGroundView->setCornerRadius(5);
    // Clipping keeps the children inside the rounded corners.
    cellBackGroundView->setClipsToBounds(true);
    contentView()->addSubview(cellBackGroundView);

    // The badge and the number label are both 20 × 20. The label is a child of the badge at its
    // origin, so the number sits centred on the picture.
    const auto badge = platform::makeView<ImageView>(QRectF(10, 10, 20, 20), Image::named("小商品标题底部"));
    cellBackGroundView->addSubview(badge);
    numlabel = label(Qt::white, Font::boldSystem(12));
    numlabel->setFrame(QRectF(0, 0, 20, 20));
    numlabel->setTextAlignment(platform::HorizontalAlignment::Center);
    badge->addSubview(numlabel);
    titlelabel = label(smallviews::ink(), Font::system(16));
    // The title ends at w − 45, 5 points before the arrow picture, which starts at w − 40 in the
    // card.
    titlelabel->setFrame(QRectF(40, 10, w - 85, 20));
    cellBackGroundView->addSubview(titlelabel);
    cellBackGroundView->addSubview(platform::makeView<ImageView>(
        QRectF(cellBackGroundView->width() - 20, 10, 15, 20), Image::named("小商品返回")));
    const auto headRule = smallviews::filled(QRectF(), smallviews::lineGrey());
    // A half-point rule at 39.5 closes the 40-point heading; the body starts below it at y 50.
    headRule->setFrame(QRectF(0, 39.5, w - 20, 0.5));
    cellBackGroundView->addSubview(headRule);
}

void RPReportProductTableViewCell::buildBody()
{
    recommendLabel = label(smallviews::softInk(), Font::system(kRecommendFontSize));
    // Zero lines lets the text wrap to the height that recommendHeight measured.
    recommendLabel->setNumberOfLines(0);
    image = platform::makeView<ImageView>();
    pricelabel = label(smallviews::red(), Font::system(kPriceFontSize));
    baseLabel = label(smallviews::grey(), Font::system(kSmallFontSize));
    baseLabelLine = smallviews::filled(QRectF(), smallviews::grey());
    line = smallviews::filled(QRectF(), smallviews::lineGrey());
    loveimageview = platform::makeView<ImageView>(QRectF(), Image::named("购物车小图标"));
    love = label(smallviews::grey(), Font::system(kSmallFontSize));
    line1 = smallviews::filled(QRectF(), smallviews::lineGrey());
    line2 = smallviews::filled(QRectF(), smallviews::lineGrey());
    // This divider and the badge stay hidden until layOutPrices finds free shipping.
    line2->setHidden(true);
    buyMaxlabel = label(Qt::white, Font::system(kSmallFontSize));
    buyMaxlabel->setText(QStringLiteral("免邮"));
    buyMaxlabel->setBackgroundColor(smallviews::red());
    buyMaxlabel->setTextAlignment(platform::HorizontalAlignment::Center);
    buyMaxlabel->setCornerRadius(3);
    buyMaxlabel->setClipsToBounds(true);
    buyMaxlabel->setHidden(true);
    buybtn = platform::makeView<ImageView>(QRectF(QPointF(), kBuySize), Image::named("立即购买"));
    // All body views join the card here, most with empty frames; initWithEntity and layOutPrices
    // give them their frames on every filling.
    for (const std::shared_ptr<View> &view :
         {std::static_pointer_cast<View>(recommendLabel), std::static_pointer_cast<View>(image),
          std::static_pointer_cast<View>(pricelabel), std::static_pointer_cast<View>(baseLabel),
          baseLabelLine, line, std::static_pointer_cast<View>(loveimageview),
          std::static_pointer_cast<View>(love), line1, std::static_pointer_cast<View>(buyMaxlabel), line2,
          std::static_pointer_cast<View>(buybtn)})
        cellBackGroundView->addSubview(view);
}

void RPReportProductTableViewCell::initWithEntity(const RPRepoet2model &entity)
{
    const double w = platform::screen::width();
    titlelabel->setText(entity.title);
    // row must already hold this record's number.
    numlabel->setText(row);
    const double h = recommendHeight(entity);
    recommendLabel->setFrame(QRectF(10, 50, w - 40, h));
    recommendLabel->setText(entity.recommend);
    // The picture is square at the card's width and starts 10 below the recommend text, which
    // starts at 50. With w = 375 and h = 40 it spans y 100 to 455.
    image->setFrame(QRectF(0, 60 + h, w - 20, w - 20));
    reportpicture::load(*image, entity.imageUrl, platform::ImageSource::DiskCache, kFadeDuration);
    const double buyBottom = layOutPrices(entity, image->frame().bottom());
    // Tracing the offsets in layOutPrices, the buy picture ends at pictureBottom + 87.5, so the
    // card is pictureBottom + 99.5 high; in the example above that is 554.5.
    cellBackGroundView->setFrame(QRectF(10, 0, w - 20, buyBottom + 12));
    setHeight(cellBackGroundView->height());
}

// Each view is placed relative to the one before it, so moving one shifts everything after it. The
// price width decides where the former price goes, and the rule under the prices anchors the whole
// buyers row.
double RPReportProductTableViewCell::layOutPrices(const RPRepoet2model &entity, double pictureBottom)
{
    const double w = platform::screen::width();
    pricelabel->setText(yuan(entity.marketPrice));
    pricelabel->setFrame(
        QRectF(10, pictureBottom + 5, cardtext::width(pricelabel->text(), kPriceFontSize), 30));
    baseLabel->setText(yuan(entity.basePrice));
    baseLabel->setFrame(QRectF(pricelabel->right() + 10, pricelabel->top() + 7, kBaseWidth, 20));
    // A 1-point line through the former price's vertical middle acts as the strike-through.
    baseLabelLine->setFrame(
        QRectF(baseLabel->left(), baseLabel->top() + baseLabel->height() / 2 - 0.5, kBaseWidth, 1));
    line->setFrame(QRectF(10, baseLabelLine->bottom() + 20, w - 40, 0.5));

    // For pictureBottom 455 the rule ends at 498, and the buy picture then spans 508 to 542.5.
    const double ruleBottom = line->bottom();
    loveimageview->setFrame(QRectF(10, ruleBottom + 21, 12, 11));
    love->setText(QStringLiteral("%1人购买").arg(entity.praiseCount));
    love->setFrame(QRectF(loveimageview->right() + 5, ruleBottom + 22,
                          cardtext::width(love->text(), kSmallFontSize), 10));
    line1->setFrame(QRectF(love->right() + 10, ruleBottom + 15, 1, 20));
    // The badge is as wide as its text plus 10 points of padding.
    const double badgeWidth = cardtext::width(buyMaxlabel->text(), kSmallFontSize) + 10;
    // The badge and the second divider are always framed, so hiding them leaves the buyers count
    // and the first divider where they are.
    buyMaxlabel->setFrame(QRectF(line1->right() + 10, ruleBottom + 15.5, badgeWidth, 20));
    line2->setFrame(QRectF(buyMaxlabel->right() + 10, ruleBottom + 15, 1, 20));
    const bool free = entity.shipsFree();
    buyMaxlabel->setHidden(!free);
    line2->setHidden(!free);
    buybtn->setFrame(QRectF(QPointF(w - 117.5, ruleBottom + 10), kBuySize));
    // The caller uses this bottom as the last content edge of the card.
    return buybtn->bottom();
}
