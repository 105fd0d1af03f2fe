/*
 * Shows the paged product results for one keyword, or for one catalog when `requestState` is set,
 * and lets the keyword be changed from the bar. Every page request goes through `m_paging`, whose
 * pager calls `sendPage`. The answer comes back in `pageArrived`, which hands the pager the
 * records and then gives the grid a fresh copy of the list. The state of the request (first or
 * next page) is fixed when it is sent, so an answer scrolls or hides the overlay by the request it
 * answers. Editing the field swaps the results for the hot-search list. A tapped word or a
 * confirmed text ends in `searchAgain`.
 */
#include "search/RPHotShopListViewController.h"

#include "platform/services/Settings.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/CatalogCalls.h"
#include "ui/shared/SceneOpener.h"

#include "search/RPHotSearchViewController.h"
#include "search/RPHotSopListView.h"
#include "search/SearchCalls.h"

using platform::Value;

namespace {

// The name of the notification this screen observes for a word tapped in a hot-search list;
// `receiveTagName` reads the word from its object.
const QString kReceiveTagName = QStringLiteral("receiveTagName");
// The values `getSearchShopNetWorkWithState` and `m_requestedState` take, matching the 1 and 2 of
// the header.
enum State { FirstPage = 1, NextPage = 2 };

}  // namespace

void RPHotShopListViewController::registerScene()
{
    SceneOpener::registerScreen<HotShopListScene, RPHotShopListViewController>();
}

// The pager calls `sendPage` for each page it wants, whether from a reload, from loading more, or
// from the grid nearing its end.
RPHotShopListViewController::RPHotShopListViewController()
    : m_paging([this](const RecordPager::Request &request) { sendPage(request); })
{
    // Nothing found shows the prompt; the list ends only with an empty page after results.
    m_paging.list.pager.setEmptyPageRule(RecordPager::EmptyPage::EndsAfterResults);
}

void RPHotShopListViewController::viewDidLoad()
{
    SearchScreen::viewDidLoad();
    view()->setBackgroundColor(smallviews::backdrop());
    // The first request goes out before the views exist, so `m_hudView` is still null here; that
    // is why `getSearchShopNetWorkWithState` checks it.
    getSearchShopNetWorkWithState(FirstPage);
    addSearchBox();
    // The field starts out holding the keyword the screen was opened with.
    searchTF()->setText(m_inputs.placeholderStr);
    addGridAndPanel();
    addRefreshControls();
    // The prompt covers everything below the bar, and its text sits 70 points above the middle of
    // the screen.
    const QRectF below(0, kNavHeight, platform::screen::width(), platform::screen::height() - kNavHeight);
    m_promptView = platform::makeView<RPPromptView>(below, QStringLiteral("暂无搜索结果~"));
    m_promptView->textView->setFrame(
        QRectF(0, platform::screen::height() * 0.5 - 70, platform::screen::width(), 50));
    m_promptView->setHidden(true);
    view()->addSubview(m_promptView);
    // The observer is tied to this screen's weak pointer, so the lambda's `this` is only reached
    // while the screen lives.
    platform::NotificationCenter::defaultCenter().addObserver(
        weak_from_this(), kReceiveTagName,
        [this](const platform::Notification &notification) { receiveTagName(notification); });
}

void RPHotShopListViewController::addGridAndPanel()
{
    const QRectF below(0, kNavHeight, platform::screen::width(), platform::screen::height() - kNavHeight);
    m_hotShopListView = platform::makeView<RPHotSopListView>(below);
    m_hotShopListView->setBackgroundColor(Qt::transparent);
    m_hotShopListView->setHidden(true);
    // The grid takes the screen only as a weak pointer, which it uses to ask for pages and to push
    // product detail.
    m_hotShopListView->setHotshopListVC(sharedAs<RPHotShopListViewController>());
    view()->addSubview(m_hotShopListView);
    // From here on, the pager's list and the grid's paging belong to this collection view.
    m_paging.setGrid(m_hotShopListView->hotShopListCV());

    m_hotSearchVC = std::make_shared<RPHotSearchViewController>();
    addChildViewController(m_hotSearchVC);
    m_hotSearchVC->view()->setFrame(below);
    m_hotSearchVC->view()->setHidden(true);
    view()->addSubview(m_hotSearchVC->view());
    m_hotSearchVC->pushBool = false;
    m_hotSearchVC->setDelegate(sharedAs<RPHotShopListViewController>());

    // The overlay is added after the grid and the hot-search list, so it lies above both.
    m_hudView = RPHUDView::initWithFrame(below);
    m_hudView->setBackgroundColor(Qt::transparent);
    view()->addSubview(m_hudView);
}

// The header and the footer end at once; the answer refills the grid when it comes.
void RPHotShopListViewController::addRefreshControls()
{
    platform::CollectionView &grid = *m_hotShopListView->hotShopListCV();
    const std::weak_ptr<platform::ViewController> weak = weak_from_this();
    grid.setRefreshHeader(platform::RefreshHeader::withAction([weak, this] {
        // The weak pointer guards the captured `this`: once the screen is gone, a pull does
        // nothing.
        if (!weak.lock()) return;
        getSearchShopNetWorkWithState(FirstPage);
        m_hotShopListView->hotShopListCV()->refreshHeader()->endRefreshing();
    }));
    // On system version 8 or later no footer is added, and further pages come only through
    // `itemWillShow`, which the grid calls.
    if (platform::Settings::current().device.systemVersionNumber() >= 8) return;
    auto footer = platform::RefreshFooter::withAction([weak, this] {
        if (!weak.lock()) return;
        getSearchShopNetWorkWithState(NextPage);
        m_hotShopListView->hotShopListCV()->refreshFooter()->endRefreshing();
    });
    footer->setTitle(QString(), platform::RefreshControl::State::Idle);
    footer->setTitle(QStringLiteral("正在加载更多..."), platform::RefreshControl::State::Refreshing);
    grid.setRefreshFooter(footer);
}

void RPHotShopListViewController::viewWillDisappear(bool animated)
{
    RPBaseViewController::viewWillDisappear(animated);
    // Leaving the screen turns the swipe-back gesture on again.
    setInteractivePopEnabled(true);
}

void RPHotShopListViewController::leftBarItemPress(platform::Button *)
{
    setInteractivePopEnabled(true);
    // Goes back one screen only; the search page goes back to the root instead.
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewController(true);
}

void RPHotShopListViewController::getSearchShopNetWorkWithState(int state)
{
    // The overlay shows for a first page only; loading more leaves it hidden.
    if (m_hudView) m_hudView->setHidden(state != FirstPage);
    // `sendPage` captures this value when the pager asks for the page, so the answer keeps the
    // state it was asked with.
    m_requestedState = state;
    if (state == FirstPage) {
        m_paging.reload();
    } else {
        m_paging.loadMore();
    }
}

void RPHotShopListViewController::itemWillShow(qint64 row)
{
    // Pages asked for because of scrolling count as next pages, so their answer neither shows the
    // overlay nor scrolls back to the top.
    m_requestedState = NextPage;
    m_paging.itemWillShow(row);
}

void RPHotShopListViewController::sendPage(const RecordPager::Request &request)
{
    auto arrived = [screen = sharedAs<RPHotShopListViewController>(), request, state = m_requestedState](
                       const ResponseEnvelope &envelope) { screen->pageArrived(state, request, envelope); };
    // A catalog listing asks for the products of `pid`; otherwise the keyword is searched as it
    // stands.
    if (m_inputs.requestState)
        CatalogCalls::catalogProducts(m_inputs.pid, request.page, std::move(arrived));
    else
        SearchCalls::searchProducts(m_inputs.placeholderStr, request.page, std::move(arrived));
}

void RPHotShopListViewController::pageArrived(int state, const RecordPager::Request &request,
                                              const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        // A false answer means the failed request is no longer in force, so nothing on screen
        // changes.
        if (!m_paging.pageFailed(request)) return;
        m_hudView->setHidden(true);
        showRefusal(envelope.result().text());
        showResults();
        return;
    }
    std::vector<std::shared_ptr<RPHotShopListEntity>> found;
    for (const Value &item : envelope.result().array())
        found.push_back(RPHotShopListEntity::initWithEntityWithDictionary(item));
    // A dropped page answered an earlier keyword or a list reloaded since, and it leaves the
    // screen as it is.
    if (m_paging.pageArrived(request, std::move(found)) == RecordPager::Outcome::Dropped) return;
    m_hudView->setHidden(true);
    showResults();
    // The grid gets the ended flag, and once it is true the grid stops asking for pages.
    m_hotShopListView->initDataArr(dataArr(), isFinished());
    // Only a first page that has results scrolls the first card to the top and selects it.
    if (state == FirstPage && !dataArr().empty()) {
        platform::CollectionView &grid = *m_hotShopListView->hotShopListCV();
        grid.selectItem(platform::IndexPath{0, 0}, true, platform::CollectionView::ScrollPosition::Top);
    }
}

// The grid while there are results, else the prompt.
void RPHotShopListViewController::showResults()
{
    const bool found = !dataArr().empty();
    m_hotShopListView->setHidden(!found);
    m_promptView->setHidden(found);
}

void RPHotShopListViewController::searchAgain()
{
    // Any new search is by keyword, so after a catalog listing the next request goes to
    // `searchProducts`.
    m_inputs.requestState = false;
    m_paging.list.clear();
    // Passing false lets the grid ask for pages again after an earlier list had ended.
    m_hotShopListView->initDataArr(dataArr(), false);
    getSearchShopNetWorkWithState(FirstPage);
}

void RPHotShopListViewController::receiveTagName(const platform::Notification &notification)
{
    // The keyboard goes and the layout returns to the results before the new search starts.
    searchTF()->resignFirstResponder();
    changViewsState(false);
    m_inputs.placeholderStr = notification.object.text();
    searchTF()->setText(m_inputs.placeholderStr);
    searchAgain();
}

void RPHotShopListViewController::changViewsState(bool editing)
{
    // Only entering editing reloads the hot-search words; leaving it just swaps the views.
    if (editing) m_hotSearchVC->getSearchTagNetWorkWithState(0);
    setSearchEditing(editing);
    m_hotSearchVC->view()->setHidden(!editing);
    m_hotShopListView->setHidden(editing);
    // The prompt is only touched when the list is empty, so while results exist it stays hidden.
    if (dataArr().empty()) m_promptView->setHidden(editing);
}

void RPHotShopListViewController::canle()
{
    searchTF()->resignFirstResponder();
    // An empty keyword puts back the one saved by `didEndEditing`. For example, with keyword
    // "shoes", clearing the field and ending editing leaves `m_defTitleStr` as "shoes" and the
    // keyword empty; cancelling then restores "shoes" and shows it as the placeholder.
    if (m_inputs.placeholderStr.isEmpty()) {
        m_inputs.placeholderStr = m_defTitleStr;
        searchTF()->setPlaceholder(m_defTitleStr);
    }
    changViewsState(false);
}

void RPHotShopListViewController::didBeginEditing(platform::TextField &) { changViewsState(true); }

void RPHotShopListViewController::didEndEditing(platform::TextField &field)
{
    // The keyword in force is saved before the typed text replaces it, so that `canle` can restore
    // it.
    m_defTitleStr = m_inputs.placeholderStr;
    m_inputs.placeholderStr = field.text();
}

bool RPHotShopListViewController::shouldReturn(platform::TextField &field)
{
    field.resignFirstResponder();
    // With an empty keyword, a hint shows and no search is made.
    if (m_inputs.placeholderStr.isEmpty()) {
        addMBHUDWithText(QStringLiteral("请输入搜索关键词"));
        return false;
    }
    changViewsState(false);
    // The search uses the text `didEndEditing` stored.
    searchAgain();
    return true;
}
