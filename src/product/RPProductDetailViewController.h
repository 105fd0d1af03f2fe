#pragma once

#include <QString>

#include "ui/base/RPBaseViewController.h"

// Product detail: one product, opened from every product card, banner and push message with the
// product's id, and whether it is a flash-sale product where the opener knows. Shows its title until
// the detail itself is built.
class RPProductDetailViewController : public RPBaseViewController {
public:
    // The scene "RPProductDetailViewController" of the storyboard "Home".
    static void registerScene();

    QString productId() const { return m_productId; }
    void setProductId(const QString &productId) { m_productId = productId; }
    bool isFlash() const { return m_isFlash; }
    void setIsFlash(bool isFlash) { m_isFlash = isFlash; }

    void viewDidLoad() override;

private:
    QString m_productId;
    bool m_isFlash = false;
};
