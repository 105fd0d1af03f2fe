#pragma once

#include <QString>

#include <memory>

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Label.h"

#include "ui/base/RPHUDView.h"

#include "search/SearchScreen.h"

class RPHotSearchViewController;
class RPMenuDetailCollectionViewController;
class RPShopMenuViewController;

// The search page: a search field in the bar, whose confirmed text opens the results for it, and
// below the bar a two-level catalog browser, the first-level catalogs down the left quarter and the
// children of the chosen one in a grid beside them; a child opens the results of its catalog. While
// the field is edited (the edit state) the browser gives way to the hot searches, whose words open
// their results too, and to "取消". It takes no inputs.
class RPSearchShopViewController : public SearchScreen {
public:
    // The scene "RPSearchShopViewController" of the storyboard "Home".
    static void registerScene();

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

    // The back button returns to the root of the stack.
    void leftBarItemPress(platform::Button *sender) override;
    // "取消": the keyboard goes down and the browser comes back.
    void canle() override;
    // Browse (NO) or edit (YES) state of the bar and the browser.
    void changViewsState(bool editing);
    // A failed call's message, in a text overlay that goes after 1 s.
    void showFailure(const QString &message);

    void didBeginEditing(platform::TextField &) override;
    void didEndEditing(platform::TextField &) override;
    bool shouldReturn(platform::TextField &) override;

    QString searchStr() const { return m_searchStr; }
    const std::shared_ptr<RPShopMenuViewController> &shopMenuVC() const { return m_shopMenuVC; }
    const std::shared_ptr<RPMenuDetailCollectionViewController> &menuDtailVC() const { return m_menuDtailVC; }
    const std::shared_ptr<RPHotSearchViewController> &hotSearchVC() const { return m_hotSearchVC; }
    const std::shared_ptr<RPHUDView> &hudView() const { return m_hudView; }
    const std::shared_ptr<platform::Label> &emptyLabel() const { return m_emptyLabel; }
    const std::shared_ptr<platform::ActivityIndicator> &activityView() const { return m_activityView; }

private:
    void addMenus();
    void addSearchTextFlield();
    void addOverlays();

    QString m_searchStr;
    std::shared_ptr<RPShopMenuViewController> m_shopMenuVC;
    std::shared_ptr<RPMenuDetailCollectionViewController> m_menuDtailVC;
    std::shared_ptr<RPHUDView> m_hudView;
    std::shared_ptr<platform::Label> m_emptyLabel;
    std::shared_ptr<RPHotSearchViewController> m_hotSearchVC;
    std::shared_ptr<platform::ActivityIndicator> m_activityView;
};
