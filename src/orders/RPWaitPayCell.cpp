/*
 * Builds one order card once and refills it each time it is reused. The constructor places every
 * view at fixed coordinates and wires the delete, pay and rebuy buttons to callbacks that the list
 * sets. fillProducts shows the pictures, the title or the count, and the amount. Then one of the
 * two init methods picks which kind of row's parts are visible. Both init methods reset visibility
 * and background for the parts they share, so a reused cell keeps nothing of its previous row's
 * kind.
 */
#include "orders/RPWaitPayCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/base/MyTool.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/PriceText.h"

RPWaitPayCell::RPWaitPayCell()
{
    // Right-hand positions are worked out from the screen width once, at construction.
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(Qt::white);
    // The clock and offer icons share one frame, and the two labels below share another.
    // showPayingParts shows exactly one of each pair.
    clockImageView = platform::makeView<platform::ImageView>(
        QRectF(10, 12, 11, 11), platform::Image::named(QStringLiteral("时间小图标")));
    exerciseImageView = platform::makeView<platform::ImageView>(
        QRectF(10, 12, 11, 11), platform::Image::named(QStringLiteral("活动规则")));
    clockLabel = smallviews::label(QRectF(26, 1, 200, 34), QString(), 11, smallviews::grey());
    exerciseLabel = smallviews::label(QRectF(26, 1, 200, 34), QString(), 11, smallviews::red());
    orderIdLabel = smallviews::label(QRectF(w - 160, 1, 150, 34), QString(), 11, smallviews::grey(),
                                     platform::HorizontalAlignment::Right);
    // The button shows its image at the left, and "删除" sits in a label at x 35 inside it, to the
    // right of the image.
    deleteBtn = platform::makeView<platform::Button>(QRectF(w - 72, 1, 80, 34));
    deleteBtn->setImage(platform::Image::named(QStringLiteral("lose删除")));
    deleteBtn->setContentHorizontalAlignment(platform::HorizontalAlignment::Left);
    deleteLabel = smallviews::label(QRectF(35, 0, 30, 34), QString(), 13, smallviews::grey());
    deleteLabel->setText(QStringLiteral("删除"));
    deleteBtn->addSubview(deleteLabel);
    // Pressing does nothing until the list assigns deleteOrder.
    deleteBtn->addAction([this](platform::Button &) {
        if (deleteOrder) deleteOrder();
    });
    // The pictures are 54 wide at a 64 step, so they sit at x 10, 74 and 138 with 10-point gaps.
    for (int i = 0; i < kShownPictures; ++i) {
        auto picture = platform::makeView<platform::ImageView>(QRectF(10 + 64 * i, 45, 54, 54));
        picture->setCornerRadius(3);
        picture->setClipsToBounds(true);
        picture->setBorderWidth(0.5);
        picture->setBorderColor(smallviews::lineGrey());
        shopImageViews[size_t(i)] = picture;
    }
    // The title starts at x 68, just right of the first picture, which ends at 64.
    titleTV = smallviews::textBlock(QRectF(68, 37, w - 94, 40), 13, smallviews::ink());
    shopCountLabel = smallviews::label(QRectF(), QString(), 11, smallviews::grey());
    // The "more" mark at x 202 sits just past the third picture, which ends at 192.
    leaveOutImage = platform::makeView<platform::ImageView>(QRectF(202, 72, 15, 4),
                                                            platform::Image::named(QStringLiteral("更多")));
    twoSepView = smallviews::rule(QRectF(0, 109, w, 0.5));
    payPriceLabel = smallviews::label(QRectF(10, 120, 100, 20), QString(), 13, smallviews::ink());
    // "去支付" and "重新购买" share one frame. The row kind decides which one shows.
    pushPayBtn = smallviews::framedButton(QRectF(w - 83, 115, 78, 30), QStringLiteral("去支付"),
                                          smallviews::red(), 13, 3);
    againBtn = smallviews::framedButton(QRectF(w - 83, 115, 78, 30), QStringLiteral("重新购买"),
                                        smallviews::red(), 13, 3);
    // Both buttons go through the same openOrder callback, so in either list they open the order
    // in the same way.
    for (const auto &button : {pushPayBtn, againBtn}) {
        button->addAction([this](platform::Button &) {
            if (openOrder) openOrder();
        });
    }
    // The two hairlines at y 0 and y 35 are made here and kept only as subviews, not as members.
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             smallviews::rule(QRectF(0, 0, w, 0.5)), clockImageView, exerciseImageView, clockLabel,
             exerciseLabel, orderIdLabel, deleteBtn, smallviews::rule(QRectF(0, 35, w, 0.5)),
             shopImageViews[0], shopImageViews[1], shopImageViews[2], titleTV, shopCountLabel, leaveOutImage,
             twoSepView, payPriceLabel, pushPayBtn, againBtn}) {
        contentView()->addSubview(view);
    }
}

void RPWaitPayCell::fillProducts(const RPMyIndentEntity &record)
{
    // The count is taken from the full URL list, before it is cut to three, so the count label and
    // the "more" mark reflect every product.
    const qsizetype count = record.imageUrlArray.size();
    imageArr = record.imageUrlArray.mid(0, kShownPictures);
    for (int i = 0; i < kShownPictures; ++i) {
        const auto &picture = shopImageViews[size_t(i)];
        // The first picture always shows, even without a URL. `value` then returns an empty
        // string, so the placeholder stays. With 2 URLs, pictures 0 and 1 show and picture 2 is
        // hidden.
        const bool shown = i == 0 || i < imageArr.size();
        picture->setHidden(!shown);
        if (shown)
            picture->setImageWithURL(QUrl(imageArr.value(i)),
                                     platform::Image::named(QStringLiteral("双排未加载")));
    }
    // Five products, for example, show three pictures plus the mark. Three or fewer hide the mark.
    leaveOutImage->setHidden(count <= kShownPictures);
    titleTV->setText(record.title);
    const double w = platform::screen::width();
    // With 0 or 1 products, the title stays visible with "x 1" under it. With 4 products, the
    // title is hidden and "共4件商品" appears right-aligned beside the pictures in larger, darker
    // text.
    if (count < 2) {
        titleTV->setHidden(false);
        shopCountLabel->setText(QStringLiteral("x %1").arg(count));
        shopCountLabel->setTextColor(smallviews::grey());
        shopCountLabel->setFont(platform::Font::system(11));
        shopCountLabel->setTextAlignment(platform::HorizontalAlignment::Left);
        shopCountLabel->setFrame(QRectF(74, 82, 100, 20));
    } else {
        titleTV->setHidden(true);
        shopCountLabel->setText(QStringLiteral("共%1件商品").arg(count));
        shopCountLabel->setTextColor(smallviews::ink());
        shopCountLabel->setFont(platform::Font::system(13));
        shopCountLabel->setTextAlignment(platform::HorizontalAlignment::Right);
        shopCountLabel->setFrame(QRectF(w - 120, 62, 100, 20));
    }
    payPriceLabel->setText(QStringLiteral("实付款:") + pricetext::yuan(record.allPricet));
}

void RPWaitPayCell::showPayingParts(bool paying)
{
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             clockImageView, clockLabel, orderIdLabel, pushPayBtn}) {
        view->setHidden(!paying);
    }
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             exerciseImageView, exerciseLabel, deleteBtn, againBtn}) {
        view->setHidden(paying);
    }
}

void RPWaitPayCell::initWithModel(const RPMyIndentEntity &record)
{
    model = record;
    fillProducts(record);
    // This brings back the clock, the number and "去支付", and hides the offer line, "删除" and "重新购买".
    showPayingParts(true);
    // These are set explicitly because an invalid-order row may have hidden them before this cell
    // was reused.
    twoSepView->setHidden(false);
    payPriceLabel->setHidden(false);
    contentView()->setBackgroundColor(Qt::white);
    clockLabel->setText(MyTool::getDateStringWithDateFormat(record.createTime));
    orderIdLabel->setText(QStringLiteral("订单号:") + RPMyIndentEntity::shownOrderSn(record.orderSn));
}

void RPWaitPayCell::initWithLoseModel(const RPMyIndentEntity &record)
{
    model = record;
    fillProducts(record);
    showPayingParts(false);
    // Any order type at or beyond OffShelf counts as off shelf.
    const bool offShelf = record.orderType >= RPMyIndentEntity::OffShelf;
    // twoSepView sits at y 109, which equals kOffShelfHeight. A row of that height therefore ends
    // just where the hidden price line would begin.
    twoSepView->setHidden(offShelf);
    payPriceLabel->setHidden(offShelf);
    againBtn->setHidden(offShelf);
    contentView()->setBackgroundColor(offShelf ? smallviews::offShelfGrey() : QColor(Qt::white));
    // An off-shelf order shows a fixed state text. Any other order shows its own typeName.
    exerciseLabel->setText(offShelf ? QStringLiteral("商品已下架") : record.typeName);
}
