/*
 * Fills in the after-sale form for goods that arrived: three type buttons that set applyType and
 * reload that kind's reasons, and a table footer holding a strip of up to three evidence photos
 * with an add button beside it. The photos live in an EvidencePhotos object; the photostrip
 * helpers add, browse and delete them and then call photosChanged, which reloads the strip and
 * moves or hides the add button. imageContents hands the photos' data to the base form.
 */
#include "aftersale/RPHaveGetFoodTableViewController.h"

#include "platform/media/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"

#include "ui/shared/RPAfterServiceCell.h"

#include "aftersale/AfterSaleViews.h"
#include "aftersale/PhotoStrip.h"

namespace {

// Titles and left edges share an index, which is also the button's tag and the applyType it sets:
// 0 is 退货退款, 1 仅退款, 2 换货.
const QString kTypeTitles[] = {QStringLiteral("退货退款"), QStringLiteral("仅退款"), QStringLiteral("换货")};
constexpr double kTypeLefts[] = {10, 115, 220};

// Thumbnails are a 4.7th of the screen width: about 79.8 points on a 375-point screen.
double thumbnailSide() { return platform::screen::width() / 4.7; }

}  // namespace

void RPHaveGetFoodTableViewController::viewDidLoad()
{
    // The photo footer is set on tableView before the base setup runs.
    buildPhotoFooter();
    AfterSaleApplicationForm::viewDidLoad();
}

void RPHaveGetFoodTableViewController::addTypeButtons(platform::View &header)
{
    for (int tag = 0; tag < 3; ++tag) {
        auto button = makeTypeButton(kTypeLefts[tag], kTypeTitles[tag], tag, tag == applyType);
        button->addAction(weak_from_this(), [this](platform::Button &sender) { btnclick(sender); });
        if (tag == applyType) oldBtn = button;
        header.addSubview(button);
    }
}

void RPHaveGetFoodTableViewController::btnclick(platform::Button &sender)
{
    // The button stored as oldBtn is deselected, the tapped one selected, and its tag becomes
    // applyType; the chosen reason is cleared before the reasons of the new kind are fetched.
    if (oldBtn) oldBtn->setSelected(false);
    sender.setSelected(true);
    applyType = sender.tag();
    clearChoice();
    getReason();
    reloadTable();
}

void RPHaveGetFoodTableViewController::buildPhotoFooter()
{
    const double w = platform::screen::width();
    const double side = thumbnailSide();
    // The footer is the thumbnail side plus 10 points above and below, with a half-point rule on
    // its last line.
    photoView = platform::View::make(QRectF(0, 0, w, side + 20));
    photoView->setBackgroundColor(Qt::white);
    aftersaleviews::addRule(*photoView, QRectF(0, side + 19.5, w, 0.5));

    auto layout = std::make_shared<platform::CollectionViewFlowLayout>();
    layout->setItemSize(QSizeF(side, side));
    layout->setMinimumInteritemSpacing(0.01);
    layout->setMinimumLineSpacing(0.01);
    collectionView = platform::makeView<platform::CollectionView>(QRectF(12, 10, w - 24, side), layout);
    collectionView->setBackgroundColor(Qt::white);
    collectionView->setShowsVerticalScrollIndicator(false);
    collectionView->registerClass<RPAfterServiceCell>(QStringLiteral("cell"));
    const auto self = sharedAs<RPHaveGetFoodTableViewController>();
    collectionView->setDataSource(self);
    collectionView->setDelegate(self);
    photoView->addSubview(collectionView);

    // The add button starts over the strip's first slot.
    clickBtn = platform::makeView<platform::Button>(QRectF(12, 10, side, side));
    clickBtn->setBackgroundImage(platform::Image::named(QStringLiteral("上传凭证-")));
    clickBtn->addAction(weak_from_this(), [this](platform::Button &) { changePhoto(); });
    photoView->addSubview(clickBtn);
    tableView->setTableFooterView(photoView);
}

void RPHaveGetFoodTableViewController::changePhoto()
{
    photostrip::chooseSource(*this, photos, [this] { photosChanged(); });
}

void RPHaveGetFoodTableViewController::openLocalPhoto()
{
    photostrip::open(*this, platform::PhotoPicker::Source::PhotoLibrary, photos, [this] { photosChanged(); });
}

void RPHaveGetFoodTableViewController::openCamera()
{
    photostrip::open(*this, platform::PhotoPicker::Source::Camera, photos, [this] { photosChanged(); });
}

void RPHaveGetFoodTableViewController::photosChanged()
{
    collectionView->reloadData();
    changeViewState(photos.count());
}

void RPHaveGetFoodTableViewController::changeViewState(int count)
{
    // At the limit of three the add button hides; below it, the button is shown and moved after
    // the last thumbnail.
    if (count >= photos.maxCount()) {
        clickBtn->setHidden(true);
        return;
    }
    ButtonFrameCount(count);
}

double RPHaveGetFoodTableViewController::addButtonLeft(int count)
{
    const double w = platform::screen::width();
    // Screens up to 320 wide use a fifth of the width per thumbnail: at 320 with two photos the
    // button's left is 2 × (64 + 12) + 12 = 164. Wider screens use thumbnailSide, with a 12-point
    // margin at exactly 375 and 15 otherwise.
    if (w <= 320) return count * (w / 5 + 12) + 12;
    return count * (thumbnailSide() + 12) + (w == 375 ? 12 : 15);
}

void RPHaveGetFoodTableViewController::ButtonFrameCount(int count)
{
    clickBtn->setHidden(false);
    clickBtn->setFrame(QRectF(addButtonLeft(count), 10, thumbnailSide(), thumbnailSide()));
}

std::shared_ptr<platform::CollectionViewCell> RPHaveGetFoodTableViewController::cellForItem(
    platform::CollectionView &collection, const platform::IndexPath &indexPath)
{
    const auto cell = std::static_pointer_cast<RPAfterServiceCell>(
        collection.dequeueReusableCell(QStringLiteral("cell"), indexPath));
    // Relies on numberOfItems returning photos.count(), so the item index stays inside assets().
    cell->imageV->setImage(photos.assets()[size_t(indexPath.item())]);
    return cell;
}

void RPHaveGetFoodTableViewController::didSelectItem(platform::CollectionView &collection,
                                                     const platform::IndexPath &indexPath)
{
    photostrip::browse(*this, collection, photos, indexPath.item(), [this] { photosChanged(); });
}
