#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/NotificationCenter.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPHUDView.h"
#include "ui/base/RPPromptView.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/paging/GridPaging.h"
#include "ui/shared/scenes/HotShopListScene.h"

#include "search/SearchScreen.h"
#include "search/records/RPHotShopListEntity.h"

class RPHotSearchViewController;
class RPHotSopListView;

// The search results: the products found for a keyword, or (`requestState`) the products of one
// second-level catalog, in a paged two-column grid; a card opens its product. The bar carries its
// own search field: while it is edited the hot-search list covers the results, and a word tapped there
// (`receiveTagName`, which every results screen alive takes) or a confirmed text becomes the keyword.
//
// Only the answers for the keyword in force count: one for an earlier keyword, or for a list
// reloaded since, is dropped. A failed page keeps the results shown and says why.
class RPHotShopListViewController : public SearchScreen, public SceneInputs<HotShopListScene> {
public:
    // The scene "RPHotShopListViewController" of the storyboard "Home".
    static void registerScene();

    RPHotShopListViewController();

    void takeInputs(const HotShopListScene &inputs) override { m_inputs = inputs; }
    QString placeholderStr() const { return m_inputs.placeholderStr; }
    bool requestState() const { return m_inputs.requestState; }
    QString pid() const { return m_inputs.pid; }

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

    // Page 1 again (state 1, under the loading overlay) or the next page (state 2).
    void getSearchShopNetWorkWithState(int state);
    // The grid is about to show item `row`: near the end of the list the next page is asked for.
    void itemWillShow(qint64 row);
    // A word tapped in a hot-search list: the new keyword.
    void receiveTagName(const platform::Notification &notification);
    // Results (NO) or editing (YES) layout.
    void changViewsState(bool editing);
    void canle() override;
    // The back button.
    void leftBarItemPress(platform::Button *sender) override;

    void didBeginEditing(platform::TextField &) override;
    void didEndEditing(platform::TextField &field) override;
    bool shouldReturn(platform::TextField &field) override;

    const std::vector<std::shared_ptr<RPHotShopListEntity>> &dataArr() const
    {
        return m_paging.list.records();
    }
    // The page asked for next, and whether an empty page ended the list.
    qint64 currentPage() const { return m_paging.list.pager.index(); }
    bool isFinished() const { return m_paging.list.pager.isFinished(); }
    QString defTitleStr() const { return m_defTitleStr; }
    const std::shared_ptr<RPHotSopListView> &hotShopListView() const { return m_hotShopListView; }
    const std::shared_ptr<RPHotSearchViewController> &hotSearchVC() const { return m_hotSearchVC; }
    const std::shared_ptr<RPHUDView> &hudView() const { return m_hudView; }
    const std::shared_ptr<RPPromptView> &promptView() const { return m_promptView; }

private:
    void sendPage(const RecordPager::Request &request);
    void pageArrived(int state, const RecordPager::Request &request, const ResponseEnvelope &envelope);
    // Empties the results (handing the grid the empty list at once) and asks for page 1 of the
    // keyword in force.
    void searchAgain();
    void showResults();
    void addGridAndPanel();
    void addRefreshControls();

    HotShopListScene m_inputs{{}};
    GridPaging<RPHotShopListEntity> m_paging;
    // The state of the page request under way: 1 shows the overlay and scrolls the first result up.
    int m_requestedState = 1;
    QString m_defTitleStr;
    std::shared_ptr<RPHotSopListView> m_hotShopListView;
    std::shared_ptr<RPHotSearchViewController> m_hotSearchVC;
    std::shared_ptr<RPHUDView> m_hudView;
    std::shared_ptr<RPPromptView> m_promptView;
};
