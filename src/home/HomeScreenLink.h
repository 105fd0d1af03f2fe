#pragma once

#include <QString>

#include <memory>

#include "platform/ui/ViewController.h"

#include "ui/shared/SceneOpener.h"

// What a cell or row of the home screens knows of the screen that shows it: the screen, weakly
// (`superVC`, set before each fill), onto whose navigation controller it opens its scenes.
class HomeScreenLink {
public:
    std::shared_ptr<platform::ViewController> superVC() const { return m_superVC.lock(); }
    void setSuperVC(const std::shared_ptr<platform::ViewController> &superVC) { m_superVC = superVC; }

protected:
    ~HomeScreenLink() = default;

    // `scene` pushed, animated, on the screen's navigation controller; nothing opens once it is gone.
    template <class Scene>
    void open(const Scene &scene) const
    {
        if (const auto screen = superVC()) SceneOpener::push(*screen, scene);
    }

    // The product detail of `productId`, which the home screens' cells never know to be a flash-sale
    // product.
    void openProduct(const QString &productId) const;

private:
    std::weak_ptr<platform::ViewController> m_superVC;
};
