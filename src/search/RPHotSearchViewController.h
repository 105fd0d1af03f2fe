#pragma once

#include <QStringList>

#include <memory>

#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"
#include "ui/base/RPHUDView.h"

#include "search/RPHotSearchViewControllerDelegate.h"

class RPShopTagTableViewCell;

// The hot-search list: under "热门搜索" the store's current search words as one tag cloud. A search
// screen hosts it over its content while its field is edited. A tapped word opens the results for it
// (`pushBool`, on the search page) or becomes the keyword of the results screen that hosts it.
class RPHotSearchViewController : public RPBaseViewController,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate {
public:
    // Hosted by the search page: a word opens the results on that page's navigation controller.
    bool pushBool = false;

    void viewDidLoad() override;

    // Fetches the words and fills the list again. State 0 shows a failure over the search page; any
    // other state keeps it silent.
    void getSearchTagNetWorkWithState(int state);
    // A tap on the list beside the words.
    void closeKey();

    void setDelegate(const std::weak_ptr<RPHotSearchViewControllerDelegate> &delegate)
    {
        m_delegate = delegate;
    }
    void setSearchShopVC(const std::weak_ptr<RPBaseViewController> &searchShopVC)
    {
        m_searchShopVC = searchShopVC;
    }

    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &tableView, const platform::IndexPath &indexPath) override;
    void scrollViewDidScroll(platform::ScrollView &) override;

    const QStringList &tagArr() const { return m_tagArr; }
    const std::shared_ptr<platform::TableView> &searchTableView() const { return m_searchTableView; }
    const std::shared_ptr<RPHUDView> &hudView() const { return m_hudView; }

private:
    void tagsArrived(int state, const ResponseEnvelope &envelope);
    void configureCell(RPShopTagTableViewCell &cell) const;

    std::weak_ptr<RPBaseViewController> m_searchShopVC;
    std::weak_ptr<RPHotSearchViewControllerDelegate> m_delegate;
    QStringList m_tagArr;
    std::shared_ptr<platform::TableView> m_searchTableView;
    std::shared_ptr<RPHUDView> m_hudView;
    // Filled like the row to learn the row's height.
    std::shared_ptr<RPShopTagTableViewCell> m_sizingCell;
};
