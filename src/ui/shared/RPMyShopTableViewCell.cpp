/*
 * Builds and fills an order-line row. The constructor makes every subview once and puts the count
 * and price rows at the first facts row. Filling copies the line into `model`, sets the texts,
 * shows the variant and the after-sale button by order state, and moves the facts down one pitch
 * when the variant shows. The button's tap reads `model`, `telPhoneStr` and `baseVC`, so the row
 * must be filled and given its screen before a tap can open the application.
 */
#include "ui/shared/RPMyShopTableViewCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/ui/ViewController.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/PriceText.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/ApplyFromSaleScene.h"

namespace {

// Order states whose lines can be claimed for: shipped, and in after-sale service.
constexpr qint64 kShipped = 1;
constexpr qint64 kInAfterSale = 4;

// Top of the first facts row and the step between rows: the count sits at the top and the price
// one pitch below, so a variant moves both by 18 (41 to 59).
constexpr double kFactsTop = 41;
constexpr double kFactPitch = 18;
constexpr double kButtonWidth = 98;

}  // namespace

RPMyShopTableViewCell::RPMyShopTableViewCell(const QRectF &frame) : TableViewCell(frame)
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::Default);
    contentView()->setBackgroundColor(Qt::white);
    shopImage = platform::makeView<platform::ImageView>(QRectF(8, 11, 60, 60));
    shopImage->setCornerRadius(3);
    shopImage->setClipsToBounds(true);
    shopImage->setBorderWidth(0.5);
    shopImage->setBorderColor(smallviews::lineGrey());
    shopTitle = smallviews::textBlock(QRectF(76, 0, w - 85, 37), 12, smallviews::ink());
    // The variant label sits where the count row starts without it, and it stays hidden until a
    // filled line shows a variant.
    skuSecsLabel = smallviews::label(QRectF(80, kFactsTop, w - 90, 14), QString(), 11, smallviews::grey());
    skuSecsLabel->setHidden(true);
    // The tops of the four fact labels and the button start at 0; placeFacts sets them.
    shopTextConut = smallviews::label(QRectF(80, 0, 29, 14), QString(), 11, smallviews::grey());
    shopTextConut->setText(QStringLiteral("数量"));
    shopConut = smallviews::label(QRectF(111, 0, 100, 14), QString(), 11, smallviews::ink());
    shopTextPrice = smallviews::label(QRectF(80, 0, 29, 14), QString(), 11, smallviews::grey());
    shopTextPrice->setText(QStringLiteral("单价"));
    shopPrice = smallviews::label(QRectF(111, 0, 100, 14), QString(), 11, smallviews::ink());
    // Right-aligned with a 15-point margin: on a 375-point screen its left edge is 375 − 15 − 98 =
    // 262.
    putInBtn = smallviews::framedButton(QRectF(w - 15 - kButtonWidth, 0, kButtonWidth, 25),
                                        QStringLiteral("申请售后"), smallviews::red(), 13, 3);
    putInBtn->setHidden(true);
    putInBtn->addAction([this](platform::Button &) { clickOmbrel(); });
    lineView = smallviews::rule(QRectF(0, 0, w, 0.5));
    downLineView = smallviews::rule(QRectF(0, 0, w, 0.5));
    downLineView->setHidden(true);
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             shopImage, shopTitle, skuSecsLabel, shopTextConut, shopConut, shopTextPrice, shopPrice, putInBtn,
             lineView, downLineView}) {
        contentView()->addSubview(view);
    }
    // Sets the no-variant positions, so a row not yet filled still lays out in order.
    placeFacts(kFactsTop);
}

// True only under a shipped order and only when skuDesc holds more than whitespace; "  " under
// state 1 gives false, so the facts stay on the first row.
bool RPMyShopTableViewCell::showsVariant(const RPIndentDetailsEntity &line, qint64 typeID)
{
    return typeID == kShipped && !line.skuDesc.trimmed().isEmpty();
}

void RPMyShopTableViewCell::initWithTelPhoneStr(const QString &telPhone) { telPhoneStr = telPhone; }

void RPMyShopTableViewCell::initWithMyShopTableViewCellWithEntity(const RPIndentDetailsEntity &line,
                                                                  qint64 typeID)
{
    // Keeps a copy for the after-sale tap, which reads the order, product, SKU, total and count
    // from it.
    model = line;
    shopImage->setImageWithURL(QUrl(line.imageUrl), platform::Image::named(QStringLiteral("双排未加载")));
    shopTitle->setText(line.title);
    shopConut->setText(line.count);
    shopPrice->setText(pricetext::yuan(line.market));
    // Shown under states 1 and 4 only; any other state, including an unknown one, hides it.
    putInBtn->setHidden(typeID != kShipped && typeID != kInAfterSale);
    const bool variant = showsVariant(line, typeID);
    skuSecsLabel->setHidden(!variant);
    // Cleared when hidden so that a reused row shows no variant of an earlier line.
    skuSecsLabel->setText(variant ? line.skuDesc.trimmed() : QString());
    // With a variant the count and button go to 59 and the price to 77.
    placeFacts(variant ? kFactsTop + kFactPitch : kFactsTop);
}

void RPMyShopTableViewCell::placeFacts(double top)
{
    shopTextConut->setTop(top);
    shopConut->setTop(top);
    shopTextPrice->setTop(top + kFactPitch);
    shopPrice->setTop(top + kFactPitch);
    putInBtn->setTop(top);
}

void RPMyShopTableViewCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    // Pinned on every layout, because the row height can differ from one line to the next.
    downLineView->setTop(contentView()->height() - downLineView->height());
}

void RPMyShopTableViewCell::clickOmbrel()
{
    // Without a live screen the tap does nothing; the weak link keeps the row from holding its
    // screen alive.
    const auto screen = baseVC.lock();
    if (!screen) return;
    // The line's allPrice is read as an amount in fen.
    SceneOpener::push(*screen,
                      ApplyFromSaleScene{model.orderId, model.productId, model.skuHash,
                                         platform::Money::ofFen(model.allPrice), model.count, telPhoneStr});
}
