#pragma once

#include <memory>

#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/PayMentScene.h"

#include "checkout/CheckoutScreen.h"

class PayMentPage;

namespace platform {
class Button;
}

// "支付订单" of the server cart: the page of the address, the chosen lines with the totals, the channel
// and the note (PayMentPage, the header of an otherwise empty list), and "去支付". The lines are priced
// with the add-on type "1", and the order is made at /order/add/v3; the on-device cart is not touched.
// A refused address list, or a creation refused because the goods changed, closes the screen.
class RPPayMentViewController : public CheckoutScreen,
                                public SceneInputs<PayMentScene>,
                                public platform::TableViewDataSource,
                                public platform::TableViewDelegate {
public:
    // The scene "RPPayMentViewController" of the storyboard "Home".
    static void registerScene();
    static Rules rules();

    RPPayMentViewController();

    void takeInputs(const PayMentScene &inputs) override;
    const PayMentScene &inputs() const { return m_inputs; }

    void viewDidLoad() override;
    void createMainUI();
    // "去支付".
    void addOrder() { pay(); }
    // A channel row: tag 0 Alipay, any other WeChat Pay.
    void choosePayMent(int tag);
    void pushProductList();

    const std::vector<PurchaseLine> &productArray() const { return lines(); }
    // 1 Alipay, 2 WeChat Pay.
    int whichBtn() const { return channel == QLatin1String("alipay") ? 1 : 2; }

    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<platform::Button> payBtn;
    const std::shared_ptr<PayMentPage> &page() const { return m_page; }

    int numberOfRows(platform::TableView &, int) override { return 0; }
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &,
                                                        const platform::IndexPath &) override
    {
        return nullptr;
    }
    std::shared_ptr<platform::View> viewForHeader(platform::TableView &, int section) override;
    double heightForHeader(platform::TableView &, int section) override;
    double heightForFooter(platform::TableView &, int) override { return 0.01; }

protected:
    void priced(const CheckoutPricing &pricing) override;
    void redraw() override;

private:
    PayMentScene m_inputs{};
    std::shared_ptr<PayMentPage> m_page;
};
