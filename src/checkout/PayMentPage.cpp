/*
 * Lays out the server cart's confirmation page in one pass, from top to bottom. The constructor
 * sizes the page with heightFor; each card builder then places its card and returns the card's
 * bottom edge, and the next card starts kGap below it. Taps go only to the callbacks in Actions,
 * so the page keeps no order state of its own. The labels, buttons and images stored as members
 * point into the built views, and markChannel is the one method that changes them after
 * construction. The channel rows report 0 for Alipay and 1 for WeChat Pay, the same values as
 * their tags.
 */
#include "checkout/PayMentPage.h"

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/CardText.h"
#include "ui/shared/records/RPAddressListEntity.h"

#include "checkout/CheckoutViews.h"

using platform::Button;
using platform::ImageView;
using platform::Label;
using platform::View;

namespace {

constexpr double kGap = 10;
constexpr double kChannelCardHeight = 152;
// The goods strip shows at most this many pictures; more lines are signalled only by the more mark
// and the count.
constexpr std::size_t kThumbnails = 3;
constexpr auto kRight = platform::HorizontalAlignment::Right;

// An image view showing the bundled image named `name`, sized to `frame`.
std::shared_ptr<ImageView> picture(const QRectF &frame, const QString &name)
{
    return platform::makeView<ImageView>(frame, platform::Image::named(name));
}

// A clear button over a part of the page.
std::shared_ptr<Button> tapButton(const QRectF &frame, std::function<void()> action)
{
    auto button = platform::makeView<Button>(frame);
    // The action is moved into the handler; an empty function turns the tap into a no-op.
    button->addAction([action = std::move(action)](Button &) {
        if (action) action();
    });
    return button;
}

// "￥12.50".
QString yuan(platform::Money amount) { return QStringLiteral("￥") + amount.yuan(); }

// The round selection mark of a channel row. It takes no touches itself; taps in its area reach
// the row's clear button, which is added above it.
std::shared_ptr<Button> channelMark(const QRectF &frame)
{
    auto mark = platform::makeView<Button>(frame);
    mark->setCornerRadius(10);
    mark->setUserInteractionEnabled(false);
    return mark;
}

}  // namespace

// These are fixed heights rather than measurements of the built cards. For example, with an
// address and the offer: 10 + 92 + 10 + 234.5 (goods card) + 10 + 152 + 10 = 518.5.
double PayMentPage::heightFor(bool hasAddress, bool hasActivity)
{
    if (hasAddress) return hasActivity ? 518.5 : 475.5;
    return hasActivity ? 476.5 : 430.0;
}

PayMentPage::PayMentPage(const State &state, const Actions &actions)
    : View(QRectF(0, 0, platform::screen::width(), heightFor(state.entity != nullptr, state.totals.isPlus())))
{
    setBackgroundColor(smallviews::backdrop());
    // Each card starts at the previous card's bottom plus kGap; the address card starts at y 10 on
    // its own.
    const double addressBottom = addAddressCard(state, actions);
    const double goodsBottom = addGoodsCard(state, actions, addressBottom + kGap);
    addChannelCard(state, actions, goodsBottom + kGap);
}

double PayMentPage::addAddressCard(const State &state, const Actions &actions)
{
    const double w = width();
    const RPAddressListEntity *address = state.entity.get();
    // The card is 92 points high with an address and 50 for the hint alone; its background is a
    // bundled image.
    addressCard = picture(QRectF(10, 10, w - 20, address ? 92 : 50),
                          address ? QStringLiteral("顶部卡片") : QStringLiteral("未设置底"));
    addressCard->setCornerRadius(3);
    addressCard->setClipsToBounds(true);
    // Enabled because the card carries the add or change button as subviews.
    addressCard->setUserInteractionEnabled(true);
    addSubview(addressCard);
    if (!address) {
        const QString hint = QStringLiteral("还没保存收货地址，立即设置");
        // The hint is centred by measuring its text at 12 points; the plus icon sits 20 points
        // left of where the hint starts.
        const double hintWidth = cardtext::width(hint, 12);
        hintLbl = smallviews::label(QRectF(w / 2 - hintWidth / 2, 17.5, hintWidth, 14), hint, 12,
                                    smallviews::grey());
        addressCard->addSubview(hintLbl);
        addressCard->addSubview(picture(QRectF(hintLbl->left() - 20, 17.5, 14, 14), QStringLiteral("加")));
        // The whole 50-point card acts as the add button.
        addBtn = tapButton(QRectF(0, 0, addressCard->width(), addressCard->height()), actions.addAddress);
        addressCard->addSubview(addBtn);
        return addressCard->bottom();
    }
    nameLbl = smallviews::label(QRectF(32, 20, 120, 16), address->userName, 12, smallviews::ink());
    phoneLbl = smallviews::label(QRectF(155.5, 20, 90, 16), address->tel, 12, smallviews::ink());
    // The four address parts are joined with no separator between them.
    addressLbl = smallviews::label(QRectF(32, 62.75, w - 118, 16),
                                   address->province + address->city + address->district + address->addresss,
                                   12, smallviews::ink());
    // With an address, only this button opens the address change; the rest of the card takes no
    // tap.
    changeBtn = tapButton(QRectF(w - 76, 57.75, 47.5, 25.75), actions.changeAddress);
    changeBtn->setTitle(QStringLiteral("更换"));
    changeBtn->setTitleFont(platform::Font::system(11));
    changeBtn->setTitleColor(smallviews::ink());
    changeBtn->setBackgroundColor(smallviews::backdrop());
    changeBtn->setCornerRadius(3);
    changeBtn->setBorderWidth(1);
    changeBtn->setBorderColor(smallviews::lineGrey());
    // The separator at 49.25 divides the name and phone line from the address line.
    for (const std::shared_ptr<View> &part : std::initializer_list<std::shared_ptr<View>>{
             picture(QRectF(11.5, 20, 16, 15), QStringLiteral("个人")), nameLbl,
             picture(QRectF(135, 20, 16, 15), QStringLiteral("手机")), phoneLbl,
             smallviews::filled(QRectF(0, 49.25, w - 20, 0.5), smallviews::lineGrey()),
             picture(QRectF(11.5, 62.75, 16, 15), QStringLiteral("pointer")), addressLbl, changeBtn})
        addressCard->addSubview(part);
    return addressCard->bottom();
}

double PayMentPage::addGoodsCard(const State &state, const Actions &actions, double top)
{
    const double w = width();
    // Starts with zero height; addTotals sets the height once the position of the last line is
    // known.
    auto card = smallviews::filled(QRectF(0, top, w, 0), QColor(Qt::white));
    addSubview(card);
    const std::size_t lines = std::size_t(state.productArray.size());
    for (std::size_t i = 0; i < kThumbnails; ++i) {
        thumbnails[i] = platform::makeView<ImageView>(QRectF(10 + 64 * double(i), 10, 54, 54));
        thumbnails[i]->setCornerRadius(3);
        thumbnails[i]->setClipsToBounds(true);
        thumbnails[i]->setBorderWidth(0.5);
        thumbnails[i]->setBorderColor(smallviews::lineGrey());
        // Thumbnails beyond the number of lines are still built but hidden, so the array always
        // holds three views. For example, two lines show pictures 0 and 1 and hide picture 2.
        thumbnails[i]->setHidden(i >= lines);
        if (i < lines) thumbnails[i]->setImageWithURL(QUrl(state.productArray.at(i).imageUrl));
        card->addSubview(thumbnails[i]);
    }
    moreMark = picture(QRectF(207, 33.5, 13, 3), QStringLiteral("更多"));
    // The more mark shows only with four or more lines.
    moreMark->setHidden(lines <= kThumbnails);
    // The count is the number of lines in productArray, whatever quantity each line carries.
    countLbl = smallviews::label(QRectF(w - 79.5, 30.5, 60, 12), QStringLiteral("共%1件商品").arg(lines), 13,
                                 smallviews::ink());
    // Added last, so the top 70 points of the card, thumbnails included, open the product list.
    goodsBtn = tapButton(QRectF(0, 0, w, 70), actions.pushProductList);
    for (const std::shared_ptr<View> &part : std::initializer_list<std::shared_ptr<View>>{
             moreMark, countLbl, picture(QRectF(w - 14.5, 31.5, 4.5, 8), QStringLiteral("更多小箭头")),
             goodsBtn})
        card->addSubview(part);
    addTotals(*card, state.totals);
    return card->bottom();
}

void PayMentPage::addTotals(View &card, const CheckoutTotals &totals)
{
    const double w = width();
    // isPlus decides whether the offer's line, its separator and its discount show at all.
    const bool activity = totals.isPlus();
    goodsTotal = smallviews::label(QRectF(w - 110, 89.5, 100, 12), yuan(totals.goods()), 13,
                                   smallviews::red(), kRight);
    freight =
        smallviews::label(QRectF(w - 110, 127.5, 100, 12), yuan(totals.post), 13, smallviews::red(), kRight);
    activityText =
        smallviews::label(QRectF(10, 169.5, w * 2 / 3, 12), totals.plusDesc, 13, smallviews::red());
    // The discount is shown with a minus sign in front of the offer's amount, for example
    // "-￥5.00".
    activityDiscount =
        smallviews::label(QRectF(w - 110, 169.5, 100, 12), QStringLiteral("-") + yuan(totals.plus), 13,
                          smallviews::red(), kRight);
    const auto activityLine = smallviews::filled(QRectF(0, 154, w, 0.5), smallviews::lineGrey());
    for (View *part :
         std::initializer_list<View *>{activityText.get(), activityDiscount.get(), activityLine.get()})
        part->setHidden(!activity);
    // Without the offer's line the amount to pay moves up into its place.
    const double lastLine = activity ? 194 : 150;
    // The amount sits 12.5 points below its separator: at y 206.5 with the offer and 162.5
    // without.
    amount = smallviews::label(QRectF(w - 110, lastLine + 12.5, 100, 16), yuan(totals.pay), 20,
                               smallviews::red(), kRight);
    for (const std::shared_ptr<View> &part : std::initializer_list<std::shared_ptr<View>>{
             smallviews::filled(QRectF(0, 74, w, 0.5), smallviews::lineGrey()),
             smallviews::label(QRectF(10, 89.5, 100, 12), QStringLiteral("商品总价："), 13,
                               smallviews::ink()),
             goodsTotal, smallviews::filled(QRectF(0, 114, w, 0.5), smallviews::lineGrey()),
             smallviews::label(QRectF(10, 127.5, 50, 12), QStringLiteral("运费："), 13, smallviews::ink()),
             freight, activityLine, activityText, activityDiscount,
             smallviews::filled(QRectF(0, lastLine, w, 0.5), smallviews::lineGrey()),
             smallviews::label(QRectF(10, lastLine + 15.5, 100, 12), QStringLiteral("实付款："), 13,
                               smallviews::ink()),
             amount})
        card.addSubview(part);
    // The card's height is the last separator, its 0.5-point thickness and 40 points for the
    // amount row: 234.5 with the offer, 190.5 without.
    card.setHeight(lastLine + 0.5 + 40);
}

void PayMentPage::addChannelCard(const State &state, const Actions &actions, double top)
{
    const double w = width();
    // The channel card has a fixed height; nothing inside it changes its size.
    auto card = smallviews::filled(QRectF(0, top, w, kChannelCardHeight), QColor(Qt::white));
    addSubview(card);
    auto alipayIcon = picture(QRectF(10, 42, 20, 20), QStringLiteral("支付宝new"));
    auto weChatIcon = picture(QRectF(10, 82, 20, 20), QStringLiteral("微信new"));
    for (const auto &icon : {alipayIcon, weChatIcon}) {
        icon->setCornerRadius(4);
        icon->setClipsToBounds(true);
    }
    chooseBtn1 = channelMark(QRectF(w - 30, 42, 20, 20));
    chooseBtn2 = channelMark(QRectF(w - 30, 82, 20, 20));
    // Sets the starting mark from state.alipay. Both chooseBtn1 and chooseBtn2 have to exist
    // first, because markChannel sets an image on each.
    markChannel(state.alipay);
    // Copied so that the row handlers keep the callback after the constructor's `actions`
    // reference is gone.
    const auto choose = actions.choosePayMent;
    // Each row reports its own index, 0 for Alipay and 1 for WeChat Pay, the same value as its
    // tag.
    alipayRow = tapButton(QRectF(0, 25, w, 40), [choose] { choose(0); });
    weChatRow = tapButton(QRectF(0, 65, w, 40), [choose] { choose(1); });
    alipayRow->setTag(0);
    weChatRow->setTag(1);
    // With no note the hint shows; a saved empty note shows as empty text, not as the hint.
    notePreview = smallviews::label(QRectF(w - 169.5, 122, 150, 20),
                                    state.remarkStr.value_or(QStringLiteral("给如梵君留言")), 12,
                                    smallviews::grey(), kRight);
    notePreview->setFont(platform::Font::boldSystem(12));
    // The note row's clear button starts at the separator at y 112 and covers the note label, the
    // preview and the arrow.
    noteBtn = tapButton(QRectF(0, 112, w, 45), actions.pushLeaveMessage);
    for (const std::shared_ptr<View> &part : std::initializer_list<std::shared_ptr<View>>{
             smallviews::label(QRectF(12, 10.5, 100, 12), QStringLiteral("选择支付方式:"), 12,
                               smallviews::grey()),
             smallviews::filled(QRectF(0, 32, w, 0.5), smallviews::lineGrey()), alipayIcon, chooseBtn1,
             smallviews::label(QRectF(40, 42, 50, 20), QStringLiteral("支付宝"), 13, smallviews::ink()),
             smallviews::filled(QRectF(40, 72, w - 40, 0.5), smallviews::lineGrey()), alipayRow, weChatIcon,
             chooseBtn2,
             smallviews::label(QRectF(40, 82, 70, 20), QStringLiteral("微信支付"), 13, smallviews::ink()),
             smallviews::filled(QRectF(0, 112, w, 0.5), smallviews::lineGrey()), weChatRow,
             smallviews::label(QRectF(10, 122, 100, 20), QStringLiteral("我要留言"), 13, smallviews::ink()),
             picture(QRectF(w - 14.5, 128, 4.5, 8), QStringLiteral("更多小箭头")), notePreview, noteBtn})
        card->addSubview(part);
}

void PayMentPage::markChannel(bool alipay)
{
    // Exactly one of the two marks shows the chosen image: true selects chooseBtn1 (Alipay) and
    // false selects chooseBtn2 (WeChat Pay).
    const platform::Image chosen = platform::Image::named(QStringLiteral("选中"));
    const platform::Image other = platform::Image::named(QStringLiteral("未选中"));
    chooseBtn1->setImage(alipay ? chosen : other);
    chooseBtn2->setImage(alipay ? other : chosen);
}
