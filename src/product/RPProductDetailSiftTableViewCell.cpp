/*
 * Holds the product's three-tab detail area: a button bar with a sliding red bar above a
 * description web view, a parameter list and a review list. initWithFrame makes the view shared
 * and wires it as data source and delegate of both lists and of the web view. The lists tell
 * themselves apart by tag: 0 for parameters, 1 for reviews. initWithEntity takes the product,
 * loads its description and gives the review list a footer whose pull asks the screen for the next
 * page through the pager. Scrolling either list back to its top returns scrolling to the outer
 * table.
 */
#include "product/RPProductDetailSiftTableViewCell.h"

#include <QUrl>

#include "platform/media/ImageLoader.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RefreshFooter.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/records/RecordList.h"

#include "product/ProductRowLook.h"
#include "product/RPProductDetailIntroduceView.h"
#include "product/RPProductDetailSiftCommentTableViewCell.h"
#include "product/RPProductDetailSiftParamTableViewCell.h"
#include "product/RPProductDetailViewController.h"

using platform::RefreshControl;
using platform::TableView;
using platform::Value;

namespace {

// The identifiers under which the two lists register and dequeue rows; each must match its
// registerClass call.
const QString kParameterCell = QStringLiteral("pramCell");
const QString kReviewCell = QStringLiteral("commentCell");
// reviewsArrived swaps between these two idle texts after each page.
const QString kMoreIdle = QStringLiteral("上拉加载更多");
const QString kNoMore = QStringLiteral("没有更多评论了");

}  // namespace

// Creation takes two steps because the lists and the web view need the view as a shared pointer
// for their data source and delegate, which a constructor cannot give.
std::shared_ptr<RPProductDetailSiftTableViewCell> RPProductDetailSiftTableViewCell::initWithFrame(
    const QRectF &frame)
{
    auto view = std::make_shared<RPProductDetailSiftTableViewCell>(Token(), frame);
    for (const auto &list : {view->m_productPramTV, view->m_commentTV}) {
        list->setDataSource(view);
        list->setDelegate(view);
    }
    view->m_webView->setDelegate(view);
    return view;
}

RPProductDetailSiftTableViewCell::RPProductDetailSiftTableViewCell(Token, const QRectF &frame) : View(frame)
{
    // Reviews keep coming after a product is shown: an empty page is asked for again on the next pull.
    m_pager.setEmptyPageRule(RecordPager::EmptyPage::AsksAgain);
    const double width = platform::screen::width();
    const double third = width / 3;
    setBackgroundColor(Qt::white);
    auto bar = platform::View::make(QRectF(0, 0, width, kBarHeight));
    const QString titles[] = {QStringLiteral("图文详情"), QStringLiteral("产品参数"), QStringLiteral("评价")};
    for (int i = 0; i < 3; ++i) {
        auto button = platform::makeView<platform::Button>(QRectF(third * i, 0, third, kBarHeight));
        // doneAction reads the tag back both to choose which view to show and to place the red bar
        // one third of the width per step.
        button->setTag(i);
        button->setTitle(titles[i]);
        button->addAction([this](platform::Button &sender) { doneAction(sender); });
        button->setTitleColor(smallviews::grey());
        button->setTitleColor(smallviews::ink(), platform::ControlState::Selected);
        m_buttons.push_back(button);
        bar->addSubview(button);
    }
    // The first tab starts selected, matching the web view, the one view of the three not hidden.
    m_buttons.front()->setSelected(true);
    addSubview(bar);
    // The 2-point bar sits at y 42 and spans one third of the width, the width of one button.
    m_indicateView = smallviews::filled(QRectF(0, 42, third, 2), smallviews::red());
    bar->addSubview(m_indicateView);

    // The web view and both lists fill this same area under the bar; doneAction shows one at a
    // time.
    const QRectF below(0, kBarHeight, width, frame.height() - kBarHeight);
    m_webView = platform::makeView<platform::WebView>(below);
    m_webView->setBackgroundColor(smallviews::backdrop());
    addSubview(m_webView);
    // Tags 0 and 1 let numberOfRows, cellForRow and heightForRow tell the parameter list from the
    // review list.
    m_productPramTV = makeList(0);
    m_commentTV = makeList(1);
    m_productPramTV->registerClass<RPProductDetailSiftParamTableViewCell>(kParameterCell);
    m_commentTV->registerClass<RPProductDetailSiftCommentTableViewCell>(kReviewCell);
}

std::shared_ptr<TableView> RPProductDetailSiftTableViewCell::makeList(int tag)
{
    // Sized from this view's own frame, so it must be called after View(frame) has set that frame.
    auto list = platform::makeView<TableView>(QRectF(0, kBarHeight, width(), height() - kBarHeight));
    list->setTableFooterView(platform::View::make());
    list->setHidden(true);
    list->setTag(tag);
    list->setShowsVerticalScrollIndicator(false);
    addSubview(list);
    return list;
}

// Showing a product ---------------------------------------------------------------------------------

void RPProductDetailSiftTableViewCell::initWithEntity(
    const std::shared_ptr<RPProductDetailSiftEntity> &entity, int)
{
    m_entity = entity;
    // The product's reply holds the first page of reviews; the pages after it come from the server.
    const RecordPager::Request first = m_pager.reload();
    // An empty first page is reported as a page of zero records. Otherwise the pager is told the
    // reload arrived, with the reviews already in the entity.
    if (entity->commentsArr.empty()) {
        m_pager.pageArrived(first, 0);
    } else {
        m_pager.reloadArrived(first);
    }
    // The footer's idle text depends on whether the first page held any reviews, so the footer is
    // built after m_entity is set.
    loadDescription();
    makeFooter();
}

void RPProductDetailSiftTableViewCell::loadDescription()
{
    // Only a weak handle enters the callback, so the fetch does not keep the web view alive. A
    // view gone before the answer arrives is skipped.
    const std::weak_ptr<platform::WebView> page = m_webView;
    platform::ImageLoader::shared().fetchBytes(QUrl(m_entity->urlString),
                                               [page](const QByteArray &html, bool ok) {
                                                   // An address that cannot be read leaves the page empty.
                                                   if (const auto shown = page.lock(); shown && ok)
                                                       shown->loadHTMLString(QString::fromUtf8(html), QUrl());
                                               });
}

void RPProductDetailSiftTableViewCell::makeFooter()
{
    // The footer holds the view weakly, so a pull after the view is gone does nothing.
    const std::weak_ptr<RPProductDetailSiftTableViewCell> weak = sharedAs<RPProductDetailSiftTableViewCell>();
    auto footer = platform::RefreshFooter::withAction([weak] {
        if (const auto view = weak.lock()) view->requestProductComments();
    });
    // An empty first page gets its own idle text in place of the text asking for more.
    footer->setTitle(m_entity->commentsArr.empty() ? QStringLiteral("亲,赶紧来抢沙发") : kMoreIdle,
                     RefreshControl::State::Idle);
    footer->setTitle(QStringLiteral("松开，立刻刷新"), RefreshControl::State::Pulling);
    footer->setTitle(QStringLiteral("正在刷新中"), RefreshControl::State::Refreshing);
    footer->setTitle(kNoMore, RefreshControl::State::NoMoreData);
    m_commentTV->setRefreshFooter(footer);
}

// Tabs ---------------------------------------------------------------------------------------------

void RPProductDetailSiftTableViewCell::doneAction(platform::Button &sender)
{
    // Each of the three views shows only when its tab is chosen; a tag matching none of them hides
    // all three.
    const int tab = sender.tag();
    m_webView->setHidden(tab != Description);
    m_productPramTV->setHidden(tab != Parameters);
    m_commentTV->setHidden(tab != Reviews);
    // The lists reload each time they are shown, picking up the entity's arrays as they stand now.
    if (tab == Parameters) m_productPramTV->reloadData();
    if (tab == Reviews) m_commentTV->reloadData();
    for (const auto &button : m_buttons) button->setSelected(button->tag() == tab);
    platform::View *bar = m_indicateView.get();
    // One third of the width per tab: on a 375-point screen, tab 2 puts the bar at 250.
    const double x = platform::screen::width() / 3 * tab;
    platform::Animator::animate(kIndicatorDuration, [bar, x] { bar->setLeft(x); });
}

// Lists --------------------------------------------------------------------------------------------

const std::vector<std::shared_ptr<RPProductDetailCommentEntity>> &RPProductDetailSiftTableViewCell::reviews()
    const
{
    // Before a product arrives there are no reviews to list.
    static const std::vector<std::shared_ptr<RPProductDetailCommentEntity>> none;
    return m_entity ? m_entity->commentsArr : none;
}

int RPProductDetailSiftTableViewCell::numberOfRows(TableView &tableView, int)
{
    // Tag 0 is the parameter list; every other tag lists the reviews.
    if (tableView.tag() == 0) return m_entity ? int(m_entity->paramsArr.size()) : 0;
    return int(reviews().size());
}

std::shared_ptr<platform::TableViewCell> RPProductDetailSiftTableViewCell::cellForRow(
    TableView &tableView, const platform::IndexPath &indexPath)
{
    if (tableView.tag() == 0) {
        auto cell = std::dynamic_pointer_cast<RPProductDetailSiftParamTableViewCell>(
            tableView.dequeueReusableCell(kParameterCell, indexPath));
        cell->initWithEntity(*m_entity->paramsArr[size_t(indexPath.row)]);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<RPProductDetailSiftCommentTableViewCell>(
        tableView.dequeueReusableCell(kReviewCell, indexPath));
    cell->initWithEntity(*reviews()[size_t(indexPath.row)]);
    return cell;
}

double RPProductDetailSiftTableViewCell::heightForRow(TableView &tableView,
                                                      const platform::IndexPath &indexPath)
{
    if (tableView.tag() == 0) return RPProductDetailSiftParamTableViewCell::kHeight;
    // The text height is measured for the screen width, plus the same 69 points of padding used
    // when summing the entity's reviews.
    return reviews()[size_t(indexPath.row)]->getCommentHeight(platform::screen::width()) + 69;
}

// Scrolling back to the page -----------------------------------------------------------------------

void RPProductDetailSiftTableViewCell::scrollViewDidScroll(platform::ScrollView &scrollView)
{
    // Only an offset at or above the top hands scrolling back; any downward offset leaves it with
    // the list.
    if (scrollView.contentOffset().y() > 0) return;
    // Without the screen, only the two lists are stopped; the outer table and the bar stay as they
    // are.
    const auto page = superVC.lock();
    platform::ScrollView *outer = page ? page->introduceView()->introduceTableView().get() : nullptr;
    platform::View *bar = page ? page->customNav.get() : nullptr;
    TableView *parameters = m_productPramTV.get();
    TableView *comments = m_commentTV.get();
    // In one animation, the outer table returns to its top and scrolls again, both lists stop
    // scrolling, and the screen's bar fades to transparent.
    platform::Animator::animate(kHandBackDuration, [outer, bar, parameters, comments] {
        if (outer) {
            outer->setContentOffset(QPointF(0, 0));
            outer->setScrollEnabled(true);
        }
        parameters->setScrollEnabled(false);
        comments->setScrollEnabled(false);
        if (bar) bar->setAlpha(0);
    });
}

void RPProductDetailSiftTableViewCell::webViewDidFinishLoad(platform::WebView &webView)
{
    const std::weak_ptr<RPProductDetailSiftTableViewCell> weak = sharedAs<RPProductDetailSiftTableViewCell>();
    // Once loading finishes, the document's height is read from the page and kept in
    // m_documentHeight. A view gone by then is skipped.
    webView.evaluateJavaScript(QStringLiteral("document.body.offsetHeight;"), [weak](const Value &height) {
        if (const auto view = weak.lock()) view->m_documentHeight = height.doubleValue();
    });
}

// Reviews ------------------------------------------------------------------------------------------

void RPProductDetailSiftTableViewCell::requestProductComments()
{
    // Nothing is asked without the screen, or when the pager gives no request.
    const auto page = superVC.lock();
    if (!page) return;
    const std::optional<RecordPager::Request> request = m_pager.nextPage();
    if (!request) return;
    // The callback holds the view strongly until the answer comes. It passes back the same request
    // so the pager can weigh the answer against it.
    page->askReviewPage(request->page,
                        [view = sharedAs<RPProductDetailSiftTableViewCell>(), request = *request](
                            const ResponseEnvelope &envelope) { view->reviewsArrived(request, envelope); });
}

void RPProductDetailSiftTableViewCell::reviewsArrived(const RecordPager::Request &request,
                                                      const ResponseEnvelope &envelope)
{
    const auto footer = m_commentTV->refreshFooter();
    // On failure, the pager is told the page failed. The alert shows the reply's result text, and
    // the footer stops refreshing only once the alert is confirmed.
    if (!envelope.isSuccess()) {
        m_pager.pageFailed(request);
        const std::weak_ptr<platform::RefreshFooter> weak = footer;
        showConfirmAlert(QString(), envelope.result().text(), [weak] {
            if (const auto shown = weak.lock()) shown->endRefreshing();
        });
        return;
    }
    // The new reviews are read from the reply's result array.
    auto records = recordsWithArray<RPProductDetailCommentEntity>(envelope[QStringLiteral("result")]);
    // Dropped: an answer about the reviews of a product shown before this one.
    if (m_pager.pageArrived(request, qint64(records.size())) == RecordPager::Outcome::Dropped) return;
    // After an empty page the footer says there is no more, yet stays ready: a footer with no more data
    // would never ask again, and the next pull is to ask for that page again.
    footer->setTitle(records.empty() ? kNoMore : kMoreIdle, RefreshControl::State::Idle);
    // Only a non-empty page adds to the entity's reviews and reloads the list; the footer stops
    // refreshing either way.
    if (!records.empty()) {
        m_entity->commentsArr.insert(m_entity->commentsArr.end(), records.begin(), records.end());
        m_commentTV->reloadData();
    }
    footer->endRefreshing();
}
