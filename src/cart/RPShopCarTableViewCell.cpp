/*
 * Builds one row of the server cart and relays its taps to the screen. The constructor lays out
 * every view once, and `initWithModel` fills them from a line and keeps that same entity object.
 * The count taps send `Increase` or `Decrease` requests for the entity through `shopCarVC`, and
 * the select tap does the same with `SelectOne`. The row never changes the shown count itself. The
 * select and deletion marks write straight into the shared entity, so `initWithModel` must run
 * before either can be tapped. The deletion mark also updates the screen's model and reports the
 * marked total to `delegate`.
 */
#include "cart/RPShopCarTableViewCell.h"

#include <QUrl>

#include "platform/foundation/Value.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/CardText.h"
#include "ui/shared/records/RecordFields.h"

#include "cart/CartViews.h"
#include "cart/RPNetworkShopCarViewController.h"
#include "cart/RPShopCarTableViewCellDelegate.h"

using platform::Image;
using Request = CartCalls::Request;

namespace {

// Side of the square left-hand buttons, which all share one frame.
constexpr double kButtonSide = 35;
// Picture names for the − step: the first while the count can still go down, the second at a count
// of 1.
const QString kReduce = QStringLiteral("点击左边");
const QString kCannotReduce = QStringLiteral("左边不能再减");

// A step picture on white, drawn at its own size in the middle of its frame rather than stretched.
std::shared_ptr<platform::ImageView> stepImage(const QRectF &frame, const QString &picture)
{
    auto image = platform::makeView<platform::ImageView>(frame, Image::named(picture));
    image->setBackgroundColor(Qt::white);
    image->setContentMode(platform::ImageView::ContentMode::Center);
    return image;
}

}  // namespace

// Only the frame's origin is used; the row is always screen-wide and `kHeight` (110) tall.
RPShopCarTableViewCell::RPShopCarTableViewCell(const QRectF &frame)
    : platform::TableViewCell(QRectF(frame.topLeft(), QSizeF(platform::screen::width(), kHeight)))
{
    setSelectionStyle(SelectionStyle::None);
    buildViews();
}

void RPShopCarTableViewCell::buildViews()
{
    const double w = platform::screen::width();
    const std::shared_ptr<platform::View> &content = contentView();
    content->setBackgroundColor(Qt::white);

    // A 10-point band across the row's top, hidden until the screen shows it.
    topView = smallviews::filled(QRectF(0, 0, w, 10), smallviews::backdrop());
    topView->setHidden(true);
    // `forkBtn`, `editBtn` and `deleteBtn` are stacked on this one frame. Their hidden flags and
    // `showDelBtn`'s ordering decide which one is seen and tapped.
    const QRectF buttonFrame(2, 39, kButtonSide, kButtonSide);
    forkBtn = platform::makeView<platform::Button>(buttonFrame);
    // A 7-point inset on each side leaves 21 × 21 of the 35-point button for the picture.
    forkBtn->setContentEdgeInsets({7, 7, 7, 7});
    forkBtn->setImage(Image::named(QStringLiteral("删除")));
    forkBtn->setHidden(true);
    editBtn = cartviews::selectButton(buttonFrame);
    editBtn->addAction([this](platform::Button &) { clickShop(); });
    deleteBtn = cartviews::selectButton(buttonFrame);
    deleteBtn->setHidden(true);
    deleteBtn->addAction([this](platform::Button &) { deleteAction(); });
    // Holds the picture, the texts and the count controls. Their frames below are relative to its
    // origin at (40, 15).
    baseView = platform::View::make(QRectF(40, 15, w - 50, 80));

    shopImageView =
        platform::makeView<platform::ImageView>(QRectF(0, 0, 80, 80), Image::named(QStringLiteral("7.jpg")));
    shopImageView->setClipsToBounds(true);
    shopImageView->setCornerRadius(4);
    shopImageView->setBorderWidth(0.5);
    shopImageView->setBorderColor(smallviews::lineGrey());
    // Starts at y −10 inside `baseView`, so 5 points below the row's top. Because it ignores
    // touches, taps pass through to the row.
    titleTV = platform::makeView<platform::TextView>(QRectF(85, -10, w - 140, 40));
    titleTV->setTextColor(smallviews::ink());
    titleTV->setFont(platform::Font::system(14));
    titleTV->setUserInteractionEnabled(false);
    shopTypeLable =
        smallviews::label(QRectF(90, 32, titleTV->width(), 20), QString(), 11, smallviews::grey());
    // As wide as the longest price a line shows.
    shopPrice = smallviews::label(QRectF(88, 55, cardtext::width(QStringLiteral("￥666666.00"), 13), 30),
                                  QString(), 13, smallviews::red());
    // Shares the price's place. It is hidden until the screen marks the line as off the shelf.
    shopLoseLabel =
        smallviews::label(QRectF(90, 55, 80, 30), QStringLiteral("商品已下架"), 12, smallviews::ink());
    shopLoseLabel->setHidden(true);
    // In `baseView` coordinates; the step pictures are placed from this frame. With w = 375 the
    // label spans 270.5–303, + starts at 303 and − at 249.5.
    countLabel = smallviews::label(QRectF(w - 104.5, 59, 32.5, 22), QString(), 12, smallviews::ink());
    countLabel->setTextAlignment(platform::HorizontalAlignment::Center);
    countLabel->setBorderWidth(0.5);
    countLabel->setBorderColor(smallviews::lineGrey());
    countLabel->setBackgroundColor(Qt::white);
    const QRectF count = countLabel->frame();
    addImage = stepImage(QRectF(count.x() + 32.5, count.y(), 22, 22), QStringLiteral("点击右边-"));
    // The tap areas live in the content view, not `baseView`. At w − 33, 67 they cover + (content
    // x w − 32 to w − 10, y 74 to 96) with room to spare.
    addView = cartviews::tapArea(QRectF(w - 33, 67, 33, 33), [this] { addAction(); });
    reduceImage = stepImage(QRectF(count.x() - 21, count.y() + 0.08, 22, 22), kReduce);
    // `left()` is in `baseView` coordinates, which sit 40 to the right in the content view. Adding
    // 30 therefore starts the area 10 points left of the picture. With w = 375 the picture spans
    // 289.5–311.5 and the area 279.5–312.5.
    reduceView = cartviews::tapArea(QRectF(reduceImage->left() + 30, 67, 33, 33), [this] { reduceAction(); });
    againLabel =
        smallviews::label(QRectF(w - 110, 58, 60, 25), QStringLiteral("重新加入"), 11, smallviews::red());
    againLabel->setTextAlignment(platform::HorizontalAlignment::Center);
    againLabel->setBackgroundColor(Qt::white);
    againLabel->setClipsToBounds(true);
    againLabel->setCornerRadius(3);
    againLabel->setBorderWidth(1);
    againLabel->setBorderColor(smallviews::red());
    againLabel->setHidden(true);
    // A half-point rule at the row's bottom edge (109.5 + 0.5 = 110), starting under `baseView`'s
    // left side.
    sepView = smallviews::filled(QRectF(40, 109.5, w - 40, 0.5), smallviews::lineGrey());

    for (const std::shared_ptr<platform::View> &view : std::initializer_list<std::shared_ptr<platform::View>>{
             shopImageView, titleTV, shopTypeLable, shopPrice, shopLoseLabel, countLabel, addImage,
             reduceImage, againLabel}) {
        baseView->addSubview(view);
    }
    // The tap areas are added after `baseView`, so they lie above the step pictures and receive
    // their taps.
    for (const std::shared_ptr<platform::View> &view : std::initializer_list<std::shared_ptr<platform::View>>{
             topView, forkBtn, editBtn, deleteBtn, baseView, addView, reduceView, sepView}) {
        content->addSubview(view);
    }
}

// Keeps the shared entity itself, not a copy, so later writes by `clickShop` and `deleteAction`
// reach the screen's data. The hidden or shown state of the parts is left as it was.
void RPShopCarTableViewCell::initWithModel(const std::shared_ptr<RPProductDetailEntity> &line)
{
    entity = line;
    shopImageView->setImageWithURL(QUrl(line->imageUrl), Image::named(QStringLiteral("baseDoge")));
    titleTV->setText(line->title);
    shopPrice->setText(QStringLiteral("￥") +
                       recordfields::amount(platform::Value(line->marketPrice)).yuan());
    shopTypeLable->setText(line->skuDesc);
    countLabel->setText(QString::number(line->count));
    // Selected when `isEnabled` reads as a nonzero integer: "1" selects the button, "0" does not.
    editBtn->setSelected(platform::Value(line->isEnabled).intValue() != 0);
    deleteBtn->setSelected(line->selected);
    // Only a count of exactly 1 gets the picture meaning "can't reduce"; any other count gets the
    // ordinary − picture.
    reduceImage->setImage(Image::named(line->count == 1 ? kCannotReduce : kReduce));
}

// Because the three left buttons share a frame, this ordering decides which of them is drawn on
// top and gets the tap.
void RPShopCarTableViewCell::showDelBtn(bool front)
{
    front ? contentView()->bringSubviewToFront(deleteBtn.get())
          : contentView()->sendSubviewToBack(deleteBtn.get());
}

// Logs the event, then only asks the screen for the change. The count shown changes when
// `initWithModel` runs again.
void RPShopCarTableViewCell::addAction()
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("ShoppingCar_countUp"));
    // With no screen, as on an invalid line's row, nothing is sent, though the event is still
    // logged.
    if (const auto screen = shopCarVC.lock()) screen->sendLineRequest(Request::Increase, {entity});
}

void RPShopCarTableViewCell::reduceAction()
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("ShoppingCar_countDown"));
    if (const auto screen = shopCarVC.lock()) screen->sendLineRequest(Request::Decrease, {entity});
}

// Flips the button and writes "1" or "0" into the entity, the same form `initWithModel` reads
// back. The flip happens even when no screen is set.
void RPShopCarTableViewCell::clickShop()
{
    editBtn->setSelected(!editBtn->isSelected());
    entity->isEnabled = editBtn->isSelected() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto screen = shopCarVC.lock()) screen->sendLineRequest(Request::SelectOne, {entity});
}

// The mark and `entity->selected` flip even without a screen. The model and the delegate are told
// only when the screen is still alive.
void RPShopCarTableViewCell::deleteAction()
{
    deleteBtn->setSelected(!deleteBtn->isSelected());
    entity->selected = deleteBtn->isSelected();
    const auto screen = shopCarVC.lock();
    if (!screen) return;
    screen->model().mark(entity, deleteBtn->isSelected());
    // The count passed is `delArray`'s size as read after `mark` has run.
    if (const auto told = delegate.lock())
        told->changeBottomSelectedAllDelete(qint64(screen->model().delArray.size()));
}
