/*
 * Runs the review screen for one bought item. The shopper picks a rating, types text and adds
 * photos; submit sends all three in one upload and uploaded closes the screen after success.
 * assets and pictureData hold the shown images and their upload bytes at matching indexes, and
 * every add or remove changes both. A text-change notification drives the counter and the
 * 200-character cut. On small screens the begin and end editing callbacks slide the form up and
 * back down. The photo grid is fed from assets, and the add button moves after each change.
 */
#include "orders/RPJudgeShopViewController.h"

#include "platform/foundation/Dispatch.h"
#include "platform/media/ImageCoding.h"
#include "platform/media/PhotoPicker.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/PhotoBrowser.h"
#include "platform/ui/ProgressHUD.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/MyTool.h"
#include "ui/base/RPCloseCameraViewController.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/RPAfterServiceCell.h"
#include "ui/shared/Session.h"

#include "orders/OrdersCalls.h"
#include "orders/RPJudgeShopTextView.h"
#include "orders/RPJudgeShopView.h"

using platform::Value;

namespace {

// Screens this high or lower move the form up while the shopper types.
constexpr double kSmallScreen = 568;
// The move while typing lasts 0.3 seconds. The header normally sits at 64 and the text box at 164,
// right below the header's 100-point height.
constexpr double kMoveDuration = 0.3;
constexpr double kHeaderTop = 64;
constexpr double kTextTop = 164;

}  // namespace

// Holds one word per star. A rating of n shows the word at index n − 1.
const QStringList RPJudgeShopViewController::kLevelTexts{QStringLiteral("不喜欢"), QStringLiteral("一般般"),
                                                         QStringLiteral("还不错"), QStringLiteral("挺好的"),
                                                         QStringLiteral("非常好")};

RPJudgeShopViewController::RPJudgeShopViewController(const RPMyIndentEntity &item) : model(item) {}

// Photo cells are square. On a 375-point-wide screen the side is 375 / 4.7 ≈ 79.8 points.
double RPJudgeShopViewController::side() const { return platform::screen::width() / 4.7; }

double RPJudgeShopViewController::addButtonX(int count, double width)
{
    // On narrow screens the side is width / 5 plus a 12-point gap. For example, count 2 at width
    // 320 gives 2 × (64 + 12) + 12 = 164.
    if (width <= 320) return count * (width / 5 + 12) + 12;
    // At width 375 and count 2 the result is 2 × (79.8 + 12) + 12 ≈ 195.6. Other widths above 320
    // use a 15-point lead instead of 12.
    return count * (width / 4.7 + 12) + (width == 375 ? 12 : 15);
}

void RPJudgeShopViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    view()->setBackgroundColor(smallviews::backdrop());
    setUpCenterTitle(QStringLiteral("评价商品"));
    auto back = platform::makeView<platform::Button>(QRectF(4, 29, 60, 30));
    back->setImage(platform::Image::named(QStringLiteral("返回2")));
    back->setContentEdgeInsets(platform::EdgeInsets{0, -22, 0, 0});
    back->addAction(weak_from_this(), [this](platform::Button &) { leave(); });
    auto send = platform::makeView<platform::Button>(QRectF(customNav->width() - 60, 30, 60, 30));
    send->setTitle(QStringLiteral("提交"));
    send->setTitleFont(platform::Font::system(15));
    send->setTitleColor(smallviews::ink());
    send->setTitleColor(smallviews::ink(), platform::ControlState::Selected);
    send->addAction(weak_from_this(), [this](platform::Button &) { submit(); });
    customNav->addSubview(back);
    customNav->addSubview(send);

    headerView =
        platform::makeView<RPJudgeShopView>(QRectF(0, kHeaderTop, w, RPJudgeShopView::kHeight), model);
    headerView->scoreView->delegate = sharedAs<RPJudgeShopViewController>();
    textBox = platform::makeView<RPJudgeShopTextView>(QRectF(0, kTextTop, w, h / 4.7));
    textBox->textView->setDelegate(sharedAs<RPJudgeShopViewController>());
    // The photo strip starts at the text box's bottom. Its height is one cell plus 10 points above
    // and 10 below.
    photoContainer = platform::View::make(QRectF(0, textBox->bottom(), w, side() + 20));
    photoContainer->setBackgroundColor(Qt::white);
    collectionView = platform::makeView<platform::CollectionView>(QRectF(12, 10, w - 24, side()));
    collectionView->setBackgroundColor(Qt::white);
    collectionView->registerBuilder(QStringLiteral("cell"), [this] {
        return std::make_shared<RPAfterServiceCell>(QRectF(0, 0, side(), side()));
    });
    const auto self = sharedAs<RPJudgeShopViewController>();
    collectionView->setDataSource(self);
    collectionView->setDelegate(self);
    addButton = platform::makeView<platform::Button>(QRectF(12, 10, side(), side()));
    addButton->setBackgroundImage(platform::Image::named(QStringLiteral("添加图片")));
    addButton->addAction(weak_from_this(), [this](platform::Button &) { choosePhotoSource(); });
    photoContainer->addSubview(collectionView);
    photoContainer->addSubview(addButton);
    for (const auto &part :
         std::initializer_list<std::shared_ptr<platform::View>>{headerView, textBox, photoContainer})
        view()->addSubview(part);

    // The observer holds only a weak pointer, so it does not keep the screen alive. textChanged
    // also checks that the notification came from this screen's own text view.
    const std::weak_ptr<RPJudgeShopViewController> weak = self;
    platform::NotificationCenter::defaultCenter().addObserver(
        weak, QLatin1String(platform::EditableTextView::kTextDidChangeNotification),
        [weak](const platform::Notification &notification) {
            if (const auto screen = weak.lock()) screen->textChanged(notification);
        });
}

// Rating and text --------------------------------------------------------------------------------------

void RPJudgeShopViewController::changeLevel(qint64 starNumber)
{
    // The stored rating is what leave and submit check; 0 means no rating was chosen. A value past
    // five finds no word, because QStringList::value returns an empty string for an index out of
    // range.
    rating = starNumber;
    // A slide that began right of the stars reports no rating; there is no word for it.
    headerView->starLabel->setText(starNumber >= 1 ? kLevelTexts.value(int(starNumber) - 1) : QString());
}

void RPJudgeShopViewController::didBeginEditing(platform::EditableTextView &)
{
    textBox->showPlaceholders(false);
    moveForTyping(true);
}

void RPJudgeShopViewController::didEndEditing(platform::EditableTextView &text)
{
    // The hints come back only if the shopper leaves the box empty.
    textBox->showPlaceholders(text.text().isEmpty());
    moveForTyping(false);
}

void RPJudgeShopViewController::moveForTyping(bool typing)
{
    // Only screens 568 points high or less move; taller screens keep the layout fixed.
    if (platform::screen::height() > kSmallScreen) return;
    platform::Animator::animate(kMoveDuration, [this, typing] {
        // While typing, the header moves to −64, off the top of the screen. The text box takes the
        // header's old place, and the photo strip follows the text box.
        headerView->setTop(typing ? -kHeaderTop : kHeaderTop);
        textBox->setTop(typing ? kHeaderTop : kTextTop);
        photoContainer->setTop(textBox->bottom());
    });
    // The bar is brought to the front, so the header sliding up passes behind it and not over it.
    if (typing) view()->bringSubviewToFront(customNav.get());
}

void RPJudgeShopViewController::textChanged(const platform::Notification &notification)
{
    platform::EditableTextView &text = *textBox->textView;
    if (!text.isSenderOf(notification)) return;
    const qsizetype length = text.text().size();
    textBox->characterLabel->setText(QStringLiteral("%1/%2").arg(length).arg(kMaxText));
    // While a simplified Chinese input method still holds uncommitted marked text, the length
    // includes that unfinished input. The cut is skipped, so the composition is not broken; only
    // the counter and the hints are updated.
    const bool composing = platform::Keyboard::shared().primaryLanguage() ==
                               QLatin1String(platform::Keyboard::kSimplifiedChinese) &&
                           text.hasMarkedText();
    if (composing) {
        textBox->showPlaceholders(text.text().isEmpty());
        return;
    }
    if (length <= kMaxText) {
        textBox->characterLabel->setTextColor(smallviews::grey());
        return;
    }
    // A text of 205 characters is cut to 200. The counter was written from the length before the
    // cut, and it turns red.
    text.setText(text.text().left(kMaxText));
    textBox->characterLabel->setTextColor(smallviews::red());
    addMBHUDWithText(QStringLiteral("超过限制输入200个字符"), textBox.get());
}

void RPJudgeShopViewController::endEditing() { platform::Keyboard::shared().endEditing(view().get()); }

void RPJudgeShopViewController::touchesEnded(const platform::Touch &) { endEditing(); }

// Photos ------------------------------------------------------------------------------------------------

void RPJudgeShopViewController::choosePhotoSource()
{
    endEditing();
    auto sheet = std::make_shared<platform::ActionSheet>(
        QString(), QStringLiteral("退出"), QString(),
        QStringList{QStringLiteral("选择照片"), QStringLiteral("相机")},
        [weak = weak_from_this(), this](int index) {
            // Index 0 opens the album and 1 opens the camera; any higher index is ignored. The
            // weak check drops the choice if the screen is already gone.
            if (!weak.expired() && index <= 1) pick(index == 1);
        });
    sheet->showInView(view().get());
}

void RPJudgeShopViewController::pick(bool camera)
{
    using Source = platform::PhotoPicker::Source;
    const Source source = camera ? Source::Camera : Source::PhotoLibrary;
    // If the source is unavailable, a notice screen is presented, set to the camera or album
    // state, and the picker is not opened.
    if (!platform::PhotoPicker::isSourceTypeAvailable(source)) {
        auto notice = std::make_shared<RPCloseCameraViewController>();
        notice->state =
            camera ? RPCloseCameraViewController::kCameraRefused : RPCloseCameraViewController::kAlbumRefused;
        presentViewController(notice, true);
        return;
    }
    platform::PhotoPicker::present(source, false, [weak = weak_from_this(), this](const auto &picked) {
        if (!weak.expired() && picked) addPhoto(picked->original);
    });
}

void RPJudgeShopViewController::addPhoto(const platform::Image &photo)
{
    // A null image is dropped, and so is any photo after the fourth, so assets never holds more
    // than kMaxPhotos.
    if (photo.isNull() || int(assets.size()) >= kMaxPhotos) return;
    // What the screen can show, whole; its data goes up reduced further.
    const platform::Image shown = platform::imagecoding::scaledToFit(
        photo, QSizeF(platform::screen::width(), platform::screen::height()));
    // Both lists are appended together, so index i in assets and index i in pictureData always
    // name the same photo.
    assets.push_back(shown);
    // The bytes come from the screen-sized copy, and MyTool::resetSizeOfImageData is given the 500
    // KB limit.
    pictureData.append(MyTool::resetSizeOfImageData(shown.pixels(), kMaxPhotoKB));
    collectionView->reloadData();
    placeAddButton();
}

void RPJudgeShopViewController::removePhoto(int index)
{
    if (index < 0 || index >= int(assets.size())) return;
    assets.erase(assets.begin() + index);
    // The same index is removed from both lists to keep them matched.
    pictureData.removeAt(index);
    collectionView->reloadData();
    placeAddButton();
}

void RPJudgeShopViewController::placeAddButton()
{
    const int count = int(assets.size());
    // The button is hidden once four photos are in. Otherwise it moves to the slot right after the
    // last photo.
    addButton->setHidden(count >= kMaxPhotos);
    addButton->setFrame(QRectF(addButtonX(count, platform::screen::width()), 10, side(), side()));
}

int RPJudgeShopViewController::numberOfItems(platform::CollectionView &, int) { return int(assets.size()); }

std::shared_ptr<platform::CollectionViewCell> RPJudgeShopViewController::cellForItem(
    platform::CollectionView &grid, const platform::IndexPath &indexPath)
{
    const auto cell = std::static_pointer_cast<RPAfterServiceCell>(
        grid.dequeueReusableCell(QStringLiteral("cell"), indexPath));
    cell->imageV->setImage(assets[size_t(indexPath.item())]);
    return cell;
}

QSizeF RPJudgeShopViewController::sizeForItem(platform::CollectionView &, const platform::IndexPath &)
{
    return QSizeF(side(), side());
}

platform::EdgeInsets RPJudgeShopViewController::insetForSection(platform::CollectionView &, int)
{
    // Zero insets and zero spacing, so the cells touch. The gap between photos comes from the cell
    // size alone.
    return {};
}

double RPJudgeShopViewController::minimumLineSpacing(platform::CollectionView &, int) { return 0; }

double RPJudgeShopViewController::minimumInteritemSpacing(platform::CollectionView &, int) { return 0; }

void RPJudgeShopViewController::didSelectItem(platform::CollectionView &,
                                              const platform::IndexPath &indexPath)
{
    endEditing();
    std::vector<platform::PhotoBrowser::Photo> photos;
    // The browser gets the images themselves with no URLs. Its delete callback gives back the
    // index in this same order, and that index is passed to removePhoto.
    for (const platform::Image &photo : assets) photos.push_back({QUrl(), {}, photo});
    platform::PhotoBrowser::show(*this, std::move(photos), indexPath.item(),
                                 [weak = weak_from_this(), this](int index) {
                                     if (!weak.expired()) removePhoto(index);
                                 });
}

// Leaving and sending --------------------------------------------------------------------------------

void RPJudgeShopViewController::leave()
{
    endEditing();
    // A chosen rating or any typed text counts as unsaved work. In that case
    // sysVersionShowAlertView is called and the screen is not dismissed directly.
    if (rating > 0 || !textBox->textView->text().isEmpty()) {
        sysVersionShowAlertView();
        return;
    }
    dismissViewController(true);
}

void RPJudgeShopViewController::submit()
{
    endEditing();
    const QString content = textBox->textView->text();
    // Both a rating and text are required; photos are optional, and pictureData may be empty.
    if (rating == 0 || content.isEmpty()) {
        addMBHUDWithText(QStringLiteral("请选择评分和填写评论内容"), textBox.get());
        return;
    }
    const auto overlay = showProgress(QStringLiteral("正在上传评论..."));
    OrdersCalls::addRatedReview(
        OrdersCalls::Review{model.orderId, model.productId, model.skuHash, content, rating}, pictureData,
        [self = sharedAs<RPJudgeShopViewController>(), overlay](const ResponseEnvelope &envelope) {
            if (overlay) overlay->hide(true);
            self->uploaded(envelope);
        });
}

void RPJudgeShopViewController::uploaded(const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        showRefusal(envelope.result().text());
        return;
    }
    addMBHUDWithText(QStringLiteral("评论成功"));
    // The success HUD stays on screen for one second. The screen is then dismissed, but only if it
    // still exists and is still presented.
    platform::dispatch::after(1, [weak = weak_from_this()] {
        const auto self = weak.lock();
        if (self && self->presentingViewController()) self->dismissViewController(true);
    });
}
