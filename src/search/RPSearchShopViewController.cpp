/*
 * Builds the search page: the first-level menu in the left quarter, the grid of child catalogs to
 * its right, and a search field in the bar. The child controllers get this page as a weak pointer
 * and use its spinner, empty label and `showFailure`. Editing the field hides both menus behind
 * the hot-search list. A confirmed text pushes a results screen for it.
 */
#include "search/RPSearchShopViewController.h"

#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextField.h"
#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/HotShopListScene.h"
#include "ui/shared/scenes/SearchShopScene.h"

#include "search/RPHotSearchViewController.h"
#include "search/RPMenuDetailCollectionViewController.h"
#include "search/RPShopMenuViewController.h"

void RPSearchShopViewController::registerScene()
{
    SceneOpener::registerScreen<SearchShopScene, RPSearchShopViewController>();
}

void RPSearchShopViewController::viewDidLoad()
{
    SearchScreen::viewDidLoad();
    view()->setBackgroundColor(Qt::white);
    // `addOverlays` reads the grid's frame and must run after `addMenus`.
    addMenus();
    addSearchTextFlield();
    addOverlays();
}

void RPSearchShopViewController::addMenus()
{
    const double width = platform::screen::width();
    const double height = platform::screen::height() - kNavHeight;
    const auto self = sharedAs<RPSearchShopViewController>();
    m_shopMenuVC = std::make_shared<RPShopMenuViewController>();
    m_shopMenuVC->setSearchShopVC(self);
    addChildViewController(m_shopMenuVC);
    // The menu takes the left quarter of the width, below the bar.
    m_shopMenuVC->view()->setFrame(QRectF(0, kNavHeight, width * 0.25, height));
    view()->addSubview(m_shopMenuVC->view());

    m_menuDtailVC = std::make_shared<RPMenuDetailCollectionViewController>();
    m_menuDtailVC->setSearchShopVC(self);
    addChildViewController(m_menuDtailVC);
    // The grid starts 10 points right of the menu and stops 10 short of the edge. For example, on
    // a 375-point screen it runs from x = 103.75 with a width of 261.25.
    m_menuDtailVC->view()->setFrame(QRectF(width * 0.25 + 10, kNavHeight, width - width * 0.25 - 20, height));
    view()->addSubview(m_menuDtailVC->view());
}

void RPSearchShopViewController::addSearchTextFlield() { addSearchBox(); }

void RPSearchShopViewController::addOverlays()
{
    const double width = platform::screen::width();
    const double height = platform::screen::height();
    m_hudView = RPHUDView::initWithFrame(QRectF(0, 54, width, height - kNavHeight));
    m_hudView->setBackgroundColor(Qt::transparent);
    view()->addSubview(m_hudView);

    const QRectF grid = m_menuDtailVC->view()->frame();
    m_emptyLabel = platform::makeView<platform::Label>(
        QRectF(grid.left(), (height - kNavHeight) * 0.5 + 20, grid.width(), 20));
    m_emptyLabel->setText(QStringLiteral("暂无商品数据~~"));
    m_emptyLabel->setFont(platform::Font::system(15));
    m_emptyLabel->setTextColor(smallviews::ink());
    m_emptyLabel->setTextAlignment(platform::HorizontalAlignment::Center);
    m_emptyLabel->setHidden(true);
    view()->addSubview(m_emptyLabel);

    m_hotSearchVC = std::make_shared<RPHotSearchViewController>();
    addChildViewController(m_hotSearchVC);
    m_hotSearchVC->view()->setFrame(QRectF(0, kNavHeight, width, height - kNavHeight));
    m_hotSearchVC->view()->setHidden(true);
    m_hotSearchVC->pushBool = true;
    m_hotSearchVC->setDelegate(sharedAs<RPSearchShopViewController>());
    // The hot-search list gets this page both as its delegate and as its search page.
    m_hotSearchVC->setSearchShopVC(sharedAs<RPSearchShopViewController>());
    view()->addSubview(m_hotSearchVC->view());

    m_activityView = platform::makeView<platform::ActivityIndicator>(
        QRectF(0, 0, 100, 100), platform::ActivityIndicator::Style::Gray);
    // The spinner sits over the middle of the catalog grid, which starts and stops it while
    // children load.
    m_activityView->setCenter(grid.center());
    view()->addSubview(m_activityView);
}

void RPSearchShopViewController::viewWillDisappear(bool animated)
{
    RPBaseViewController::viewWillDisappear(animated);
    searchTF()->resignFirstResponder();
    // Leaving the page ends editing and brings the menus back.
    changViewsState(false);
}

void RPSearchShopViewController::leftBarItemPress(platform::Button *)
{
    setInteractivePopEnabled(true);
    // Goes back to the root screen, not one screen back.
    if (platform::NavigationController *navigation = navigationController())
        navigation->popToRootViewController(true);
}

void RPSearchShopViewController::canle()
{
    searchTF()->resignFirstResponder();
    changViewsState(false);
}

void RPSearchShopViewController::changViewsState(bool editing)
{
    // Editing and the menus swap; the hot-search list shows only while editing.
    setSearchEditing(editing);
    m_hotSearchVC->view()->setHidden(!editing);
    m_shopMenuVC->view()->setHidden(editing);
    m_menuDtailVC->view()->setHidden(editing);
}

// Lets the catalog grid show its failure message on this page.
void RPSearchShopViewController::showFailure(const QString &message) { addMBHUDWithText(message); }

void RPSearchShopViewController::didBeginEditing(platform::TextField &)
{
    // The hot-search words are reloaded each time editing starts, before the list shows.
    m_hotSearchVC->getSearchTagNetWorkWithState(0);
    changViewsState(true);
}

// The text is only taken when editing ends; `shouldReturn` reads it.
void RPSearchShopViewController::didEndEditing(platform::TextField &field) { m_searchStr = field.text(); }

bool RPSearchShopViewController::shouldReturn(platform::TextField &field)
{
    field.resignFirstResponder();
    // With empty text, a hint shows and nothing opens.
    if (m_searchStr.isEmpty()) {
        addMBHUDWithText(QStringLiteral("请输入搜索关键词"));
        return false;
    }
    // The text goes as typed, blanks included.
    SceneOpener::push(*this, HotShopListScene{m_searchStr});
    return true;
}
