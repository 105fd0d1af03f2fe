#pragma once

#include <QtGlobal>

#include "ui/base/RPBaseViewController.h"

// The server cart. Its openers tell it which tab its back action returns to (`shopTabar`: 0 home,
// 1 report, 2 personal centre). Shows its title until the cart itself is built.
class RPNetworkShopCarViewController : public RPBaseViewController {
public:
    // The scene "RPNetworkShopCarViewController" of the storyboard "Home".
    static void registerScene();

    qint64 shopTabar() const { return m_shopTabar; }
    void setShopTabar(qint64 shopTabar) { m_shopTabar = shopTabar; }

    void viewDidLoad() override;
    // Skips the base screen's step on purpose: while the cart is shown, the screen that opened it stays
    // the current screen that push and payment routing use.
    void viewWillAppear(bool animated) override { platform::ViewController::viewWillAppear(animated); }

private:
    qint64 m_shopTabar = 0;
};
