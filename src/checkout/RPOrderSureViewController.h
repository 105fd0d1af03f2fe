#pragma once

#include <memory>

#include "net/ResponseEnvelope.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/OrderSureScene.h"

#include "checkout/ConfirmationListScreen.h"

namespace platform {
class Button;
}

// "确认订单" of a product bought at once from its SKU sheet: the address, the product with its chosen
// properties, the price rows, the note and the channels, and "结算". Its one line is built here from the
// product and priced at the store; the order is made at /order/add. A flash-sale product has its sale's
// end checked against the store's clock first: after the end it is bought, and priced, at its own price.
class RPOrderSureViewController : public ConfirmationListScreen, public SceneInputs<OrderSureScene> {
public:
    // The scene "RPOrderSureViewController" of the storyboard "Home".
    static void registerScene();
    static Rules rules();

    RPOrderSureViewController();

    void takeInputs(const OrderSureScene &inputs) override;
    const OrderSureScene &inputs() const { return m_inputs; }

    void viewDidLoad() override;
    // "结算".
    void buyAction() { pay(); }

    // The line as built from the product, the quantity and the SKU.
    PurchaseLine initRequestAddParams() const;
    // The price rows computed here, before (or without) the store's pricing.
    void setProductPriceArray();
    // The line, priced once the store answered.
    const std::vector<PurchaseLine> &paramArray() const { return lines(); }

    std::shared_ptr<platform::Button> buyBtn;

protected:
    void prepareLinesForPricing() override;
    void priced(const CheckoutPricing &pricing) override;
    void beforeCreation() override;
    std::vector<Section> layoutSections() const override;
    double sectionGap(int section) const override;

private:
    void clockArrived(const ResponseEnvelope &envelope);
    void flashSaleEnded();

    OrderSureScene m_inputs{{}, {}, {}, 0, 0, {}};
};
