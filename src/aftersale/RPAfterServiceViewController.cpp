/*
 * Adds a photo grid to the refund form: a collection view of the chosen photos and an add button
 * in the next free slot. The add button opens a source choice, library or camera, through
 * photostrip. Each change to assets ends in photosChanged, which reloads the grid, then resizes it
 * and moves or hides the button by the photo count. The base form reads the photos through
 * photoCount and photoData.
 */
#include "aftersale/RPAfterServiceViewController.h"

#include "platform/media/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/ImageView.h"

#include "ui/shared/RPAfterServiceCell.h"

#include "aftersale/PhotoStrip.h"

namespace {

constexpr double kButtonTop = 228;
constexpr int kPerRow = 4;

}  // namespace

// On a 375-wide screen: 93.75 - 15 = 78.75.
double RPAfterServiceViewController::cellSide() { return platform::screen::width() / 4 - 15; }

QRectF RPAfterServiceViewController::addButtonFrame(int count)
{
    const double quarter = platform::screen::width() / 4;
    const QSizeF size(cellSide(), cellSide());
    // The button stays on the first row at y 228 while there are fewer than four photos. On 375,
    // count 2 gives x = 15 + 2 × 89.75 = 194.5. From four on it moves to the second row: count 5
    // gives x = 10 + 92.25 = 102.25 and y = 93.75 + 223 = 316.75.
    if (count < kPerRow) return QRectF(QPointF(15 + count * (quarter - 4), kButtonTop), size);
    return QRectF(QPointF(10 + (count - kPerRow) * (quarter - 1.5), quarter + kGridTop), size);
}

void RPAfterServiceViewController::viewDidLoad()
{
    RefundRequestForm::viewDidLoad();
    const double w = platform::screen::width();
    const double side = cellSide();
    auto layout = std::make_shared<platform::CollectionViewFlowLayout>();
    layout->setItemSize(QSizeF(side, side));
    layout->setSectionInset(platform::EdgeInsets{5, 5, 0, 5});
    layout->setMinimumInteritemSpacing(10);
    layout->setMinimumLineSpacing(10);
    collectionView =
        platform::makeView<platform::CollectionView>(QRectF(5, kGridTop, w - 10, side + 10), layout);
    collectionView->setBackgroundColor(Qt::white);
    collectionView->registerClass<RPAfterServiceCell>(QStringLiteral("cell"));
    const auto self = sharedAs<RPAfterServiceViewController>();
    collectionView->setDataSource(self);
    collectionView->setDelegate(self);
    view()->addSubview(collectionView);

    // The add button starts in slot 0, over the grid's first cell.
    btn = platform::makeView<platform::Button>(addButtonFrame(0));
    btn->setImage(platform::Image::named(QStringLiteral("xuxian")));
    btn->setAdjustsImageWhenDisabled(false);
    btn->addAction(weak_from_this(), [this](platform::Button &) { push(); });
    view()->addSubview(btn);
}

void RPAfterServiceViewController::push()
{
    // Any open keyboard is closed before the source chooser appears.
    closeKeyboard();
    photostrip::chooseSource(*this, assets, [this] { photosChanged(); });
}

void RPAfterServiceViewController::openLocalPhoto()
{
    photostrip::open(*this, platform::PhotoPicker::Source::PhotoLibrary, assets, [this] { photosChanged(); });
}

void RPAfterServiceViewController::openCamera()
{
    photostrip::open(*this, platform::PhotoPicker::Source::Camera, assets, [this] { photosChanged(); });
}

void RPAfterServiceViewController::photosChanged()
{
    collectionView->reloadData();
    changeViewState(assets.count());
}

void RPAfterServiceViewController::changeViewState(int count)
{
    const double rowHeight = cellSide() + 10;
    // Two rows once there are four photos, since the add button then sits on the second row.
    collectionView->setHeight(count > 3 ? 2 * rowHeight : rowHeight);
    // At kMaxPhotos no slot is left, so the button hides instead of moving.
    if (count >= kMaxPhotos) {
        btn->setHidden(true);
        return;
    }
    ButtonFrameCount(count);
}

void RPAfterServiceViewController::ButtonFrameCount(int count)
{
    // The button is shown again here, because a deletion can bring the count back under the limit
    // after it was hidden.
    btn->setHidden(false);
    btn->setFrame(addButtonFrame(count));
}

std::shared_ptr<platform::CollectionViewCell> RPAfterServiceViewController::cellForItem(
    platform::CollectionView &collection, const platform::IndexPath &indexPath)
{
    const auto cell = std::static_pointer_cast<RPAfterServiceCell>(
        collection.dequeueReusableCell(QStringLiteral("cell"), indexPath));
    cell->contentView()->setBackgroundColor(Qt::blue);
    // The item index maps straight into assets, the same list numberOfItems counts.
    cell->imageV->setImage(assets.assets()[size_t(indexPath.item())]);
    return cell;
}

void RPAfterServiceViewController::didSelectItem(platform::CollectionView &collection,
                                                 const platform::IndexPath &indexPath)
{
    // The browser starts at the tapped photo, and changes made there come back through
    // photosChanged.
    photostrip::browse(*this, collection, assets, indexPath.item(), [this] { photosChanged(); });
}
