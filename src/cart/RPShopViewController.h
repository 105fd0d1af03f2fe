#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/records/PurchaseLine.h"
#include "ui/shared/records/RPProductDetailEntity.h"

namespace platform {
class Button;
class ImageView;
class ProgressHUD;
}  // namespace platform

class RPShopBottomView;

// The on-device cart: the lines kept in the cart file on this device, with their counts (within 1
// and each line's limit), a delete for each, the total of the goods and "结算". Checkout wants a
// login, then asks the store's clock whether a flash-sale line has ended (and reprices such lines to
// their ordinary price), then writes the order lines for the on-device cart's order confirmation.
// It reads the file again each time it comes back on screen, so an order made meanwhile has emptied it.
class RPShopViewController : public RPBaseViewController,
                             public platform::TableViewDataSource,
                             public platform::TableViewDelegate {
public:
    using Lines = std::vector<std::shared_ptr<RPProductDetailEntity>>;

    // The scene "RPShopViewController" of the storyboard "Home"; nothing opens it yet.
    static void registerScene();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Reads the cart file into `products` and shows the list with its checkout button, or the empty view.
    void DateWithDB();
    // Writes `products` to the cart file, then redraws the list and its total.
    void saveDB();
    // The order lines of `products` into `productContents`.
    void saveOrder();
    // The empty view: the picture and the band below it, both leading back to the home tab.
    void initImageView();
    void setTotalPrice();
    void buyAction();
    void goToBasic();

    // From a row: a count changed in memory, or the shopper confirmed a delete.
    void countChanged();
    void deleteLine(const std::shared_ptr<RPProductDetailEntity> &line);

    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &indexPath) override;

    const Lines &products() const { return m_products; }
    const std::vector<PurchaseLine> &productContents() const { return m_productContents; }
    const Lines &productsModified() const { return m_productsModified; }
    QString promptStr() const { return m_promptStr; }
    const std::shared_ptr<platform::TableView> &tableView() const { return m_tableView; }
    const std::shared_ptr<RPShopBottomView> &priceView() const { return m_priceView; }
    const std::shared_ptr<platform::Button> &buyButton() const { return m_buyButton; }
    const std::shared_ptr<platform::ImageView> &emptyPicture() const { return m_emptyPicture; }
    const std::shared_ptr<platform::View> &emptyBand() const { return m_emptyBand; }

private:
    void clockArrived(const ResponseEnvelope &envelope);
    // The lines of `m_productsModified` at their ordinary price, saved, with their order lines.
    void refreshExpiredLines();
    void buildList();
    void removeContent();
    void hideHud();

    Lines m_products;
    std::vector<PurchaseLine> m_productContents;
    Lines m_productsModified;
    QString m_promptStr;
    bool m_shown = false;
    bool m_countsChanged = false;
    std::shared_ptr<platform::TableView> m_tableView;
    std::shared_ptr<RPShopBottomView> m_priceView;
    std::shared_ptr<platform::Button> m_buyButton;
    std::shared_ptr<platform::ImageView> m_emptyPicture;
    std::shared_ptr<platform::View> m_emptyBand;
    std::shared_ptr<platform::ProgressHUD> m_hud;
};
