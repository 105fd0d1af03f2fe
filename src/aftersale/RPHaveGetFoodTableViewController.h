#pragma once

#include <memory>

#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"

#include "aftersale/AfterSaleApplicationForm.h"
#include "aftersale/EvidencePhotos.h"

namespace platform {
class CollectionView;
}

// The application for goods that arrived: return and refund, refund only or exchange, a reason from
// the list of that kind, a description and up to three photos. The photos sit in a strip under the
// description, each opening a browser that can delete it; the add button follows the last one and
// goes at three.
class RPHaveGetFoodTableViewController : public AfterSaleApplicationForm,
                                         public platform::CollectionViewDataSource,
                                         public platform::CollectionViewDelegate {
public:
    static constexpr int kMaxPhotos = 3;
    static constexpr double kJpegQuality = 0.5;

    EvidencePhotos photos{kMaxPhotos, kJpegQuality};
    std::shared_ptr<platform::Button> oldBtn;
    std::shared_ptr<platform::View> photoView;
    std::shared_ptr<platform::CollectionView> collectionView;
    std::shared_ptr<platform::Button> clickBtn;

    void viewDidLoad() override;

    // A type button tapped: that kind's reasons, the reason picked forgotten.
    void btnclick(platform::Button &sender);
    // The add button: where the photos come from.
    void changePhoto();
    void openLocalPhoto();
    void openCamera();
    void changeViewState(int count);
    void ButtonFrameCount(int count);
    // Where the add button stands after `count` thumbnails.
    static double addButtonLeft(int count);

    int numberOfItems(platform::CollectionView &, int) override { return photos.count(); }
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView &collection,
                                                              const platform::IndexPath &indexPath) override;
    void didSelectItem(platform::CollectionView &, const platform::IndexPath &indexPath) override;

protected:
    QString headerTitle() const override { return QStringLiteral("已收到货"); }
    double reasonFontSize() const override { return 13; }
    double descriptionHeight() const override { return 110.5; }
    int applyStatus() const override { return 0; }
    platform::Value reasonListType() const override { return QString::number(applyType); }
    void addTypeButtons(platform::View &header) override;
    QList<QByteArray> imageContents() const override { return photos.imageContents(); }

private:
    void buildPhotoFooter();
    void photosChanged();
};
