/*
 * Builds the awaiting-receipt cell once and rewrites it for each order. The constructor puts every
 * view inside mainView, 10 points below the top of a backdrop-coloured contentView, which leaves a
 * grey gap above each order. initWithEntity only sets texts, pictures and visibility. One product
 * shows its title, variant and count; several show up to three pictures and a "共N件商品" count. Three
 * buttons call the JumpTodetail, JumpToPostDetail and Sure members that the owner assigns, and a
 * tap does nothing while the matching member is empty.
 */
#include "orders/RPWaitForGoodsTableViewCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/PriceText.h"

#include "orders/records/RPWaitForPostModel.h"

namespace {

const QString kPreparing = QStringLiteral("如梵君正在为您的订单安排配货...");

// The button keeps a pointer to the cell's std::function member, not a copy. It therefore calls
// whatever the owner assigns later, as long as the cell lives.
std::shared_ptr<platform::Button> plainButton(const QRectF &frame, std::function<void()> *action)
{
    auto made = platform::makeView<platform::Button>(frame);
    made->addAction([action](platform::Button &) {
        if (*action) (*action)();
    });
    return made;
}

std::shared_ptr<platform::ImageView> arrow(const QRectF &frame)
{
    return platform::makeView<platform::ImageView>(frame,
                                                   platform::Image::named(QStringLiteral("更多小箭头")));
}

}  // namespace

RPWaitForGoodsTableViewCell::RPWaitForGoodsTableViewCell()
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(smallviews::backdrop());
    mainView = platform::View::make(QRectF(0, 10, w, 199.5));
    mainView->setBackgroundColor(Qt::white);
    contentView()->addSubview(mainView);
    // There are three picture slots, 64 points apart at x 10, 74 and 138. Only the first shows
    // until initWithEntity runs.
    for (size_t i = 0; i < productImages.size(); ++i) {
        auto picture = platform::makeView<platform::ImageView>(QRectF(10 + 64 * double(i), 10, 54, 54));
        picture->setCornerRadius(3);
        picture->setBorderWidth(0.5);
        picture->setBorderColor(smallviews::lineGrey());
        picture->setClipsToBounds(true);
        picture->setHidden(i > 0);
        productImages[i] = picture;
        mainView->addSubview(picture);
    }
    more = platform::makeView<platform::ImageView>(QRectF(207, 33.5, 13, 3),
                                                   platform::Image::named(QStringLiteral("更多")));
    more->setHidden(true);
    moreCountLabel = smallviews::label(QRectF(w - 83, 29.5, 68, 12), QString(), 13, smallviews::ink());
    moreCountLabel->setHidden(true);
    titleLabel = smallviews::textBlock(QRectF(69, 0, w - 94, 40), 13, smallviews::ink());
    skuDetail = smallviews::label(QRectF(74, 29, w - 99, 10), QString(), 11, smallviews::grey());
    skuDetail->setHidden(true);
    countLabel = smallviews::label(QRectF(74, 54, w - 99, 10), QString(), 11, smallviews::grey());
    countLabel->setHidden(true);
    // This button covers the top 74 points and is added after the product views, so it takes taps
    // anywhere over the product area.
    JumpTodetailBtn = plainButton(QRectF(0, 0, w, 74), &JumpTodetail);
    // The box frame is shared by the grey background and JumpToPostBtn, so a tap anywhere on the
    // box opens the trace.
    const QRectF box(10, 84, w - 20, 65);
    auto parcelBox = smallviews::filled(box, smallviews::backdrop());
    parcelBox->setCornerRadius(3);
    parcelBox->setBorderWidth(0.5);
    parcelBox->setBorderColor(smallviews::lineGrey());
    postDetail = smallviews::textBlock(QRectF(5, 0, w - 40, 35), 11, smallviews::ink());
    // The shipped text takes two lines, which the usual 8-point margins of a text block would cut.
    postDetail->setTextContainerInset(platform::EdgeInsets{3, 0, 0, 0});
    postDetail->setText(kPreparing);
    timeLabel = smallviews::label(QRectF(10, 45, 120, 10), QString(), 10, smallviews::grey());
    postSn = smallviews::label(QRectF(120, 45, 200, 10), QString(), 10, smallviews::grey());
    for (const auto &view :
         {std::shared_ptr<platform::View>(postDetail), std::shared_ptr<platform::View>(timeLabel),
          std::shared_ptr<platform::View>(postSn)}) {
        parcelBox->addSubview(view);
    }
    // JumpToPostBtn is added after parcelBox, so it lies over the box's text and takes its taps.
    JumpToPostBtn = plainButton(box, &JumpToPostDetail);
    costLabel = smallviews::label(QRectF(10, 169, 150, 20), QString(), 13, smallviews::ink());
    btn = smallviews::framedButton(QRectF(w - 83, 164.5, 78, 30), QStringLiteral("确认收货"),
                                   smallviews::red(), 13, 3);
    btn->addAction([this](platform::Button &) {
        if (Sure) Sure();
    });
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             more, moreCountLabel, titleLabel, skuDetail, countLabel, arrow(QRectF(w - 14.5, 31.5, 4.5, 8)),
             smallviews::rule(QRectF(10, 74, w - 10, 0.5)), JumpTodetailBtn, parcelBox,
             arrow(QRectF(w - 24.5, 112.5, 4.5, 8)), JumpToPostBtn, smallviews::rule(QRectF(0, 159, w, 0.5)),
             costLabel, btn}) {
        mainView->addSubview(view);
    }
}

void RPWaitForGoodsTableViewCell::initWithEntity(const RPWaitForPostModel &order)
{
    const qsizetype n = order.imageUrlArray.size();
    // Only n == 1 shows the title, variant and count and hides the total. Any other n, 0 included,
    // shows "共N件商品" instead.
    const bool single = n == 1;
    for (const auto &view :
         std::initializer_list<std::shared_ptr<platform::View>>{countLabel, titleLabel, skuDetail})
        view->setHidden(!single);
    moreCountLabel->setHidden(single);
    for (size_t i = 0; i < productImages.size(); ++i) {
        // Slot 0 always shows. Slots 1 and 2 show only with several pictures and an index below n.
        // For example, n = 2 shows slots 0 and 1, and n = 5 shows all three. With n = 0, value()
        // gives an empty string, so slot 0 gets an empty URL.
        const bool shown = i == 0 || (!single && qsizetype(i) < n);
        productImages[i]->setHidden(!shown);
        if (shown) productImages[i]->setImageWithURL(QUrl(order.imageUrlArray.value(qsizetype(i))));
    }
    // The "更多" mark shows only when there are more pictures than the three slots.
    more->setHidden(n <= 3);
    skuDetail->setText(order.skuDesc);
    countLabel->setText(QStringLiteral("x") + order.count);
    // The total counts picture URLs, not the count field.
    moreCountLabel->setText(QStringLiteral("共%1件商品").arg(n));
    titleLabel->setText(order.tilte);
    costLabel->setText(QStringLiteral("商品总价：") + pricetext::yuan(order.allPrice));
    // A non-empty tms_code counts as shipped. The text then names the carrier, the time is the
    // send time and the tracking number is shown. Otherwise the preparing text, the creation time
    // and an empty tracking label are used. Every field is written on each call, so a reused cell
    // keeps nothing from the previous order.
    const bool sent = !order.tms_code.isEmpty();
    postDetail->setText(sent ? QStringLiteral("您的订单配货完毕，%1已接单配送...包裹正在接近中，请耐心等待")
                                   .arg(order.tms_com_name)
                             : kPreparing);
    timeLabel->setText(sent ? order.tms_send_time : order.createTime);
    postSn->setText(sent ? QStringLiteral("物流单号：") + order.tms_code : QString());
}
