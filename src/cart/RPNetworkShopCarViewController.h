#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "platform/foundation/Value.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/NetworkShopCarScene.h"

#include "cart/CartCalls.h"
#include "cart/RPShopCarTableViewCellDelegate.h"
#include "cart/records/ShopCarModel.h"

class RPHUDView;
class RPShopCarBottomView;
class RPShopCarSectionView;
class RPShopCarTableViewCell;

namespace platform {
class ActivityIndicator;
class Button;
}  // namespace platform

// The server cart. Each time it is shown it loads the whole cart from the cart host and shows it in
// three sections: ordinary lines, add-on lines under the offer's header, and invalid lines ending in
// a row that clears them. In pay mode the shopper changes counts and selects lines (one or all) for
// "去结算"; in edit mode ("编辑") marks lines to delete; a line is also deleted by a swipe. Every
// change is a request whose answer, the whole cart again, redraws the screen (ShopCarModel).
//
// Its openers say which tab its back action returns to (`shopTabar`: 0 home, 1 report, 2 personal
// centre).
class RPNetworkShopCarViewController : public RPBaseViewController,
                                       public SceneInputs<NetworkShopCarScene>,
                                       public platform::TableViewDataSource,
                                       public platform::TableViewDelegate,
                                       public RPShopCarTableViewCellDelegate {
public:
    enum Section { General, Plus, Lose, SectionCount };
    using Request = CartCalls::Request;

    // The scene "RPNetworkShopCarViewController" of the storyboard "Home".
    static void registerScene();

    void takeInputs(const NetworkShopCarScene &inputs) override { m_inputs = inputs; }
    qint64 shopTabar() const { return m_inputs.shopTabar; }

    void viewDidLoad() override;
    // Skips the base screen's step on purpose: while the cart is shown, the screen that opened it stays
    // the current screen that push and payment routing use.
    void viewWillAppear(bool animated) override;

    // What every cart answer goes to: it hides the bottom bar's delete panel or pay panel as asked;
    // `whenRefused` runs on a refusal before its message shows. Starts the activity view when asked.
    CartCalls::Done answerTo(bool deleteHidden, bool payHidden, bool startActivity,
                             std::function<void()> whenRefused = {});
    // A change of `lines` sent to the cart host (counts, selections, deletes).
    void sendLineRequest(Request request, const ShopCarModel::Lines &lines);

    // The pull-down: the list again.
    void down();
    // Back: tells the tab bar the tab to return to, and leaves.
    void leftBarItemPress(platform::Button *sender) override;
    // The empty cart's way out: the home tab's first screen.
    void pushRootView();
    void clickTableViewEdit();
    void selectedAllPay();
    void pushPayVC();
    void selectedCell();
    void cancelCell();
    void changeBottomSelectedAllDelete(qint64 count) override;

    // Table.
    int numberOfSections(platform::TableView &) override;
    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    void commitEditingStyle(platform::TableView &, EditingStyle,
                            const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &indexPath) override;
    double heightForHeader(platform::TableView &, int section) override;
    std::shared_ptr<platform::View> viewForHeader(platform::TableView &, int section) override;
    EditingStyle editingStyleForRow(platform::TableView &, const platform::IndexPath &indexPath) override;
    void didSelectRow(platform::TableView &, const platform::IndexPath &indexPath) override;
    void scrollViewDidScroll(platform::ScrollView &scrollView) override;

    ShopCarModel &model() { return m_model; }
    // Edit mode: the delete panel is shown.
    bool isSelect() const { return isEditing(); }
    const std::shared_ptr<platform::Button> &editBtn() const { return m_editBtn; }
    const std::shared_ptr<platform::Button> &pushBtn() const { return m_pushBtn; }
    const std::shared_ptr<RPHUDView> &hudView() const { return m_hudView; }
    const std::shared_ptr<platform::ActivityIndicator> &activityView() const { return m_activityView; }
    const std::shared_ptr<platform::TableView> &shopCarTableView() const { return m_shopCarTableView; }
    const std::shared_ptr<RPShopCarBottomView> &shopCarBottomView() const { return m_shopCarBottomView; }
    const std::shared_ptr<RPShopCarSectionView> &shopCarSectionView() const { return m_shopCarSectionView; }

private:
    void sendList();
    void answerArrived(const ResponseEnvelope &envelope, bool deleteHidden, bool payHidden,
                       const std::function<void()> &whenRefused);
    void showEmptyCart();
    void showFilledCart(bool deleteHidden, bool payHidden);
    void makeBottomView();
    void showOverlay();
    void hideOverlay();
    void configureLineRow(RPShopCarTableViewCell &cell, int section, bool lastLine);
    const ShopCarModel::Lines &linesOf(int section) const;
    bool isClearingRow(const platform::IndexPath &indexPath) const;
    bool isEditing() const;

    NetworkShopCarScene m_inputs{0};
    ShopCarModel m_model;
    std::shared_ptr<platform::Button> m_editBtn;
    std::shared_ptr<platform::Button> m_pushBtn;
    std::shared_ptr<RPHUDView> m_hudView;
    std::shared_ptr<platform::ActivityIndicator> m_activityView;
    std::shared_ptr<platform::TableView> m_shopCarTableView;
    std::shared_ptr<RPShopCarBottomView> m_shopCarBottomView;
    std::shared_ptr<RPShopCarSectionView> m_shopCarSectionView;
};
