#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/ViewController.h"

// Base of the home feed's cells that answer their own taps. A cell knows the feed that shows it only
// weakly (`superVC`, set before each fill), and opens its screens from the feed's storyboard onto the
// feed's navigation controller.
class RPHomeBaseCollectionViewCell : public platform::CollectionViewCell {
public:
    using CollectionViewCell::CollectionViewCell;

    std::shared_ptr<platform::ViewController> superVC() const { return m_superVC.lock(); }
    void setSuperVC(const std::shared_ptr<platform::ViewController> &superVC) { m_superVC = superVC; }

protected:
    // The scene `identifier` of `storyboard` (the feed's own when empty), its inputs set by `configure`,
    // pushed, animated, on the feed's navigation controller. Nothing opens when the feed is gone or not
    // in a navigation stack, when the scene is unknown, or when it is not a `Screen`.
    template <class Screen = platform::ViewController>
    void pushScene(const QString &storyboard, const QString &identifier,
                   const std::function<void(Screen &)> &configure = {}) const
    {
        const auto screen = instantiateScene(storyboard, identifier);
        const auto typed = std::dynamic_pointer_cast<Screen>(screen);
        if (!typed) {
            if (screen) reportWrongScene(identifier);
            return;
        }
        if (configure) configure(*typed);
        push(screen);
    }

    // The product detail of `productId`, from the feed's storyboard.
    void openProduct(const QString &productId) const;

    // Cells of the feed are as wide as the screen; each block decides its own height.
    void setCellSize(double height);

private:
    std::shared_ptr<platform::ViewController> instantiateScene(const QString &storyboard,
                                                               const QString &identifier) const;
    void push(const std::shared_ptr<platform::ViewController> &screen) const;
    static void reportWrongScene(const QString &identifier);

    std::weak_ptr<platform::ViewController> m_superVC;
};
