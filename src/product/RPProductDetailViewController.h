#pragma once

#include <QString>

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/ProductDetailScene.h"

// Product detail: one product, opened from every product card, banner and push message with the
// product's id, and whether it is a flash-sale product where the opener knows. Shows its title until
// the detail itself is built.
class RPProductDetailViewController : public RPBaseViewController, public SceneInputs<ProductDetailScene> {
public:
    // The scene "RPProductDetailViewController" of the storyboard "Home".
    static void registerScene();

    void takeInputs(const ProductDetailScene &inputs) override { m_inputs = inputs; }
    QString productId() const { return m_inputs.productId; }
    bool isFlash() const { return m_inputs.isFlash; }

    void viewDidLoad() override;

private:
    ProductDetailScene m_inputs{{}, false};
};
