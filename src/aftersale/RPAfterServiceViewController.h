#pragma once

#include <memory>

#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"

#include "aftersale/EvidencePhotos.h"
#include "aftersale/RefundRequestForm.h"

namespace platform {
class CollectionView;
}

// A refund request for one order line with 1 to 8 photos in a grid of four a row: the add button
// follows the last photo and goes at eight; a photo opens a browser that can delete it.
class RPAfterServiceViewController : public RefundRequestForm,
                                     public platform::CollectionViewDataSource,
                                     public platform::CollectionViewDelegate {
public:
    static constexpr double kJpegQuality = 0.5;
    static constexpr double kGridTop = 223;

    // The side of a grid cell: a quarter of the screen less 15.
    static double cellSide();
    // Where the add button stands after `count` photos.
    static QRectF addButtonFrame(int count);

    EvidencePhotos assets{kMaxPhotos, kJpegQuality};
    std::shared_ptr<platform::CollectionView> collectionView;
    std::shared_ptr<platform::Button> btn;

    void viewDidLoad() override;
    // The add button: where the photos come from.
    void push();
    void openLocalPhoto();
    void openCamera();
    void changeViewState(int count);
    void ButtonFrameCount(int count);

    int numberOfItems(platform::CollectionView &, int) override { return assets.count(); }
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView &collection,
                                                              const platform::IndexPath &indexPath) override;
    void didSelectItem(platform::CollectionView &collection, const platform::IndexPath &indexPath) override;

protected:
    int photoCount() const override { return assets.count(); }
    QList<QByteArray> photoData() const override { return assets.imageContents(); }

private:
    void photosChanged();
};
