#pragma once

#include <memory>

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/ShopSureScene.h"

#include "checkout/ConfirmationListScreen.h"

namespace platform {
class Button;
}

// "支付订单" of the on-device cart: the address, the price rows, the note and the channels of the
// cart's lines, and "立即支付". Its order is made at /order/add/v3; once it exists the on-device cart
// is emptied, the cart screen below keeping the lines it showed. The list shows once the store has
// priced the lines.
class RPShopSureViewController : public ConfirmationListScreen, public SceneInputs<ShopSureScene> {
public:
    // The scene "RPShopSureViewController" of the storyboard "Home".
    static void registerScene();
    static Rules rules();

    RPShopSureViewController();

    void takeInputs(const ShopSureScene &inputs) override;
    const ShopSureScene &inputs() const { return m_inputs; }

    void viewDidLoad() override;
    // "立即支付".
    void addOrder() { pay(); }

    // The lines, priced once the store answered.
    const std::vector<PurchaseLine> &productContents() const { return lines(); }
    std::shared_ptr<platform::Button> payBtn;

protected:
    void priced(const CheckoutPricing &pricing) override;
    std::vector<Section> layoutSections() const override;
    double sectionGap(int) const override { return 0; }

private:
    void initPayBtn();

    ShopSureScene m_inputs{};
};
