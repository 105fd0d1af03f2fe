/*
 * Declares the first-level catalog controller, which is at once the view controller, the data
 * source and the delegate of its own table; the search page holds it and hands it a weak link back
 * through setSearchShopVC.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

#include "net/ResponseEnvelope.h"

#include "search/records/RPShopCatalogEntity.h"

class RPSearchShopViewController;

// The first-level catalog menu down the left quarter of the search page: the catalogs of `/catalog1`,
// the chosen one in red. Choosing one (the first is chosen when they arrive) tells the second-level
// grid through `CategoryDataWillLoad`.
class RPShopMenuViewController : public platform::ViewController,
                                 public platform::TableViewDataSource,
                                 public platform::TableViewDelegate {
public:
    // The notification name posted on each choice, carrying the chosen catalog's id.
    static constexpr const char *kCategoryDataWillLoad = "CategoryDataWillLoad";

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void loadMenuData();

    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &) override;
    void didSelectRow(platform::TableView &tableView, const platform::IndexPath &indexPath) override;
    void didDeselectRow(platform::TableView &tableView, const platform::IndexPath &indexPath) override;
    void scrollViewWillBeginDecelerating(platform::ScrollView &) override;

    std::shared_ptr<platform::TableView> tableView() const;
    const std::vector<std::shared_ptr<RPShopCatalogEntity>> &shopMenuArr() const { return m_shopMenuArr; }
    const std::optional<platform::IndexPath> &selectedIndexPath() const { return m_selectedIndexPath; }
    // Must be set before the /catalog1 reply arrives; menuArrived drops the reply while the link
    // is empty or expired, which leaves the table hidden.
    void setSearchShopVC(const std::weak_ptr<RPSearchShopViewController> &searchShopVC)
    {
        m_searchShopVC = searchShopVC;
    }

private:
    void menuArrived(const ResponseEnvelope &envelope);
    void showChoice(const platform::IndexPath &indexPath, bool chosen);

    // Filled in reply order, one entity per item of the reply's array; row n shows element n.
    std::vector<std::shared_ptr<RPShopCatalogEntity>> m_shopMenuArr;
    // The last chosen row, empty until the first choice; viewWillAppear reselects it without
    // animation.
    std::optional<platform::IndexPath> m_selectedIndexPath;
    // The page holds this controller through a shared pointer, so the link back is weak to avoid
    // an ownership cycle.
    std::weak_ptr<RPSearchShopViewController> m_searchShopVC;
};
