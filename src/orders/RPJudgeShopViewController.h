#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

#include "platform/foundation/NotificationCenter.h"
#include "platform/media/Image.h"
#include "platform/ui/CollectionViewDataSource.h"
#include "platform/ui/CollectionViewDelegate.h"
#include "platform/ui/EditableTextViewDelegate.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/RPProductScoreView.h"

#include "orders/records/RPMyIndentEntity.h"

class RPJudgeShopTextView;
class RPJudgeShopView;
class ResponseEnvelope;

namespace platform {
class CollectionView;
}

// "评价商品": the review of one bought item, presented over the awaiting-review list: one to five stars,
// a text of up to 200 characters and up to four photos from the album or the camera, sent in one upload
// (/product/comment/add/v3). It closes a second after the store took it; leaving with a rating or text
// asks first.
class RPJudgeShopViewController : public RPBaseViewController,
                                  public RPProductScoreViewDelegate,
                                  public platform::EditableTextViewDelegate,
                                  public platform::CollectionViewDataSource,
                                  public platform::CollectionViewDelegate {
public:
    static constexpr int kMaxPhotos = 4;
    static constexpr int kMaxText = 200;
    // The size in KB above which a photo is sent at a lower quality.
    static constexpr qint64 kMaxPhotoKB = 500;

    explicit RPJudgeShopViewController(const RPMyIndentEntity &model);

    void viewDidLoad() override;
    void touchesEnded(const platform::Touch &touch) override;

    void changeLevel(qint64 starNumber) override;
    void didBeginEditing(platform::EditableTextView &) override;
    void didEndEditing(platform::EditableTextView &) override;

    // The bar's buttons.
    void leave();
    void submit();
    // The add-photo button: the album or the camera.
    void choosePhotoSource();
    // A photo the picker or the camera delivered.
    void addPhoto(const platform::Image &photo);
    // Removes the photo at `index` (the photo browser's delete).
    void removePhoto(int index);

    int numberOfItems(platform::CollectionView &, int) override;
    std::shared_ptr<platform::CollectionViewCell> cellForItem(platform::CollectionView &grid,
                                                              const platform::IndexPath &indexPath) override;
    QSizeF sizeForItem(platform::CollectionView &, const platform::IndexPath &) override;
    platform::EdgeInsets insetForSection(platform::CollectionView &, int) override;
    double minimumLineSpacing(platform::CollectionView &, int) override;
    double minimumInteritemSpacing(platform::CollectionView &, int) override;
    void didSelectItem(platform::CollectionView &grid, const platform::IndexPath &indexPath) override;

    // Where the add-photo button goes after `count` photos on a screen `width` points wide.
    static double addButtonX(int count, double width);

    RPMyIndentEntity model;
    qint64 rating = 0;
    static const QStringList kLevelTexts;
    std::vector<platform::Image> assets;
    QList<QByteArray> pictureData;

    std::shared_ptr<RPJudgeShopView> headerView;
    std::shared_ptr<RPJudgeShopTextView> textBox;
    std::shared_ptr<platform::View> photoContainer;
    std::shared_ptr<platform::CollectionView> collectionView;
    std::shared_ptr<platform::Button> addButton;

private:
    void textChanged(const platform::Notification &notification);
    void pick(bool camera);
    void placeAddButton();
    // Header, text box and photos up under the bar while typing on a small screen, and back.
    void moveForTyping(bool typing);
    double side() const;
    void uploaded(const ResponseEnvelope &envelope);
    void endEditing();
};
