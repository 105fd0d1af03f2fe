#pragma once

#include <QString>

#include <memory>

#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/ViewController.h"

#include "ui/shared/SceneOpener.h"

// Base of the home feed's cells that answer their own taps. A cell knows the feed that shows it only
// weakly (`superVC`, set before each fill), and opens its scenes onto the feed's navigation controller.
class RPHomeBaseCollectionViewCell : public platform::CollectionViewCell {
public:
    using CollectionViewCell::CollectionViewCell;

    std::shared_ptr<platform::ViewController> superVC() const { return m_superVC.lock(); }
    void setSuperVC(const std::shared_ptr<platform::ViewController> &superVC) { m_superVC = superVC; }

protected:
    // `scene` pushed, animated, on the feed's navigation controller; nothing opens once the feed is gone.
    template <class Scene>
    void open(const Scene &scene) const
    {
        if (const auto feed = superVC()) SceneOpener::push(*feed, scene);
    }

    // The product detail of `productId`, which the feed's cells never know to be a flash-sale product.
    void openProduct(const QString &productId) const;

    // Cells of the feed are as wide as the screen; each block decides its own height.
    void setCellSize(double height);

private:
    std::weak_ptr<platform::ViewController> m_superVC;
};
