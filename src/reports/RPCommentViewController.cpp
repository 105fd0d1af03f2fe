/*
 * Loads and pages the comments of one daily report and lets the shopper post a comment or a reply
 * from an input bar pinned above the keyboard. The first page goes through getCommentDtail and
 * firstPageArrived, which replace `entity` and build the views once through createCommentVIew.
 * Pulling the table's footer goes through getMoreCommentInside and nextPageArrived, with
 * `m_paging` deciding which page to ask for and whether an answer is kept. Tapping a row fills
 * commentName, parentUserId and parentComment, which turn the next send into a reply, and
 * kbresignFirstResponder clears them again. Keyboard notifications slide the bar and show or hide
 * the dimming overlay.
 */
#include "reports/RPCommentViewController.h"

#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/records/RecordList.h"

#include "reports/RPProductCommentTableViewCell.h"
#include "reports/ReportsCalls.h"

using platform::View;

namespace {

// Sends `event` to the shared analytics reporter, reading the name as Latin-1.
void record(const char *event) { platform::AnalyticsReporter::shared().event(QString::fromLatin1(event)); }

}  // namespace

void RPCommentViewController::registerScene()
{
    // Lets SceneOpener build this screen whenever a CommentScene is opened.
    SceneOpener::registerScreen<CommentScene, RPCommentViewController>();
}

void RPCommentViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    // The first page is asked for as soon as the view exists, before the keyboard observers are
    // added.
    getCommentDtail();
    // The observers hold only a weak pointer, so they do not keep the screen alive, and a
    // notification that arrives after the screen is gone is dropped.
    const std::weak_ptr<RPCommentViewController> weak = sharedAs<RPCommentViewController>();
    auto &center = platform::NotificationCenter::defaultCenter();
    center.addObserver(weak, QString::fromLatin1(platform::Keyboard::kWillShowNotification),
                       [weak](const platform::Notification &notification) {
                           if (const auto screen = weak.lock()) screen->keyboardWillShow(notification);
                       });
    center.addObserver(weak, QString::fromLatin1(platform::Keyboard::kWillHideNotification),
                       [weak](const platform::Notification &notification) {
                           if (const auto screen = weak.lock()) screen->keyboardWillHide(notification);
                       });
}

void RPCommentViewController::viewWillAppear(bool animated)
{
    view()->setBackgroundColor(Qt::white);
    setUpCenterTitle(QStringLiteral("评论"));
    RPBaseViewController::viewWillAppear(animated);
}

// Pages ---------------------------------------------------------------------------------------------

void RPCommentViewController::getCommentDtail()
{
    // Paging restarts before page 1 is asked for again. This happens on load, on the header's pull
    // and after a successful send.
    m_paging.restart();
    // The callback holds a strong pointer, so the screen lives until the answer arrives.
    ReportsCalls::comments(m_dailyId, 1, ReportsCalls::PageForm::Number,
                           [screen = sharedAs<RPCommentViewController>()](const ResponseEnvelope &envelope) {
                               screen->firstPageArrived(envelope);
                           });
}

void RPCommentViewController::firstPageArrived(const ResponseEnvelope &envelope)
{
    // Any status other than "0" shows the server's text and leaves the screen.
    if (envelope.status() != QLatin1String("0")) {
        showRefusalAndLeave(envelope.result().text());
        return;
    }
    // A fresh entity holds only page 1, so comments loaded from later pages are dropped on every
    // reload.
    entity = std::make_shared<RPReportDetailEntity>();
    entity->commentList = recordsWithArray<RPProductDetailCommentEntity>(envelope.result());
    // Builds the input bar on the first answer, the table only once there are comments, and the
    // empty view when there are none.
    createCommentVIew();
    // The table is still null when no answer so far has had a comment, so there is nothing to
    // reload.
    if (!commentTableView) return;
    commentTableView->reloadData();
    commentTableView->refreshHeader()->endRefreshing();
    // The pages after the first are to be had again.
    commentTableView->refreshFooter()->resetNoMoreData();
    commentTableView->refreshFooter()->endRefreshing();
}

void RPCommentViewController::getMoreCommentInside()
{
    // None while a page is under way: its answer ends the footer's refreshing.
    const std::optional<CommentPaging::Request> pulled =
        m_paging.pull(qint64(entity->commentList.size())).request;
    if (!pulled) return;
    const CommentPaging::Request request = *pulled;
    ReportsCalls::comments(
        m_dailyId, request.page, ReportsCalls::PageForm::Text,
        [screen = sharedAs<RPCommentViewController>(), request](const ResponseEnvelope &envelope) {
            screen->nextPageArrived(request, envelope);
        });
}

void RPCommentViewController::nextPageArrived(const CommentPaging::Request &request,
                                              const ResponseEnvelope &envelope)
{
    if (envelope.status() != QLatin1String("0")) {
        showRefusal(envelope.result().text());
        // The footer takes pulls again: the next one asks for this page once more.
        if (m_paging.pageFailed(request)) commentTableView->refreshFooter()->endRefreshing();
        return;
    }
    const auto page = recordsWithArray<RPProductDetailCommentEntity>(envelope.result());
    // When pageArrived returns false, the answer is ignored and the list stays as it was.
    if (!m_paging.pageArrived(request, qint64(page.size()))) return;
    // The page is appended to a copy, which then replaces the list. For example, 20 loaded rows
    // and a page of 20 give 40 rows.
    auto all = entity->commentList;
    all.insert(all.end(), page.begin(), page.end());
    entity->commentList = std::move(all);
    commentTableView->reloadData();
    const auto footer = commentTableView->refreshFooter();
    // An empty page marks the footer as having no more data. Any other page leaves it ready for
    // the next pull.
    page.empty() ? footer->endRefreshingWithNoMoreData() : footer->endRefreshing();
}

// Views ---------------------------------------------------------------------------------------------

void RPCommentViewController::createCommentVIew()
{
    // The input bar exists only after the first build, so its absence marks the first answer.
    const bool first = !textBackGround;
    if (first) buildSpaceView();
    // Each first-page answer ends reply mode, so the next send is a plain comment unless a row is
    // tapped again.
    parentUserId.clear();
    if (first) {
        buildInputBar();
        // The keyboard opens on its own after the first answer, and again below after any answer
        // without comments.
        openKeyboardLater();
    }
    // The table is created once, and only when some comment exists.
    if (!entity->commentList.empty() && !commentTableView) createTable();
    if (entity->commentList.empty()) {
        showEmpty();
        openKeyboardLater();
    }
    // The table and the empty view may be added after the overlay and the bar, so these two are
    // raised to stay above them.
    view()->bringSubviewToFront(spaceView.get());
    view()->bringSubviewToFront(textBackGround.get());
}

void RPCommentViewController::buildSpaceView()
{
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // The overlay spans from under the navigation bar to 49 points above the screen's bottom.
    spaceView = View::make(QRectF(0, kNavHeight, w, h - kNavHeight - 49));
    QColor dim = Qt::black;
    dim.setAlphaF(0.1f);
    spaceView->setBackgroundColor(dim);
    spaceView->setHidden(true);
    const auto tap = platform::TapGestureRecognizer::make();
    // A tap on the overlay closes the keyboard and leaves reply mode.
    tap->addAction(weak_from_this(), [this](platform::GestureRecognizer &) { kbresignFirstResponder(); });
    spaceView->addGestureRecognizer(tap);
    view()->addSubview(spaceView);
}

void RPCommentViewController::buildInputBar()
{
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // The bar starts at the bottom of the screen. moveInputBar later shifts its y by the
    // keyboard's height.
    textBackGround = View::make(QRectF(0, h - kInputBarHeight, w, kInputBarHeight));
    textBackGround->setBackgroundColor(Qt::white);
    // A one-point rule in half-transparent grey runs along the bar's top edge.
    const auto rule = View::make(QRectF(0, 0, w, 1));
    QColor grey = smallviews::grey();
    grey.setAlphaF(0.5f);
    rule->setBackgroundColor(grey);
    textBackGround->addSubview(rule);

    // The button is 50 wide and ends 10 points from the right edge, at w - 10.
    sendCommentbtn = platform::makeView<platform::Button>(QRectF(w - 60, 6, 50, 28));
    sendCommentbtn->setTitle(QStringLiteral("发送"));
    sendCommentbtn->setTitleFont(platform::Font::system(15));
    sendCommentbtn->setCornerRadius(4);
    sendCommentbtn->setClipsToBounds(true);
    sendCommentbtn->addAction(weak_from_this(), [this](platform::Button &sender) { sendComment(sender); });
    // The button starts with its inactive look, since the field starts empty.
    setSendActive(false);
    textBackGround->addSubview(sendCommentbtn);

    // The field ends at w - 70, which leaves 10 points before the button.
    textField = platform::makeView<platform::TextField>(QRectF(10, 5, w - 80, 30));
    textField->setBackgroundColor(smallviews::backdrop());
    textField->setBorderStyle(platform::TextField::BorderStyle::RoundedRect);
    // The screen becomes the field's delegate, so the editing callbacks below drive the button's
    // look.
    textField->setDelegate(sharedAs<RPCommentViewController>());
    textBackGround->addSubview(textField);
    view()->addSubview(textBackGround);
}

void RPCommentViewController::createTable()
{
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // The table fills the space between the navigation bar and the input bar.
    commentTableView = platform::makeView<platform::TableView>(
        QRectF(0, kNavHeight, w, h - kNavHeight - kInputBarHeight), platform::TableView::Style::Plain);
    commentTableView->setDataSource(sharedAs<RPCommentViewController>());
    commentTableView->setDelegate(sharedAs<RPCommentViewController>());
    commentTableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    commentTableView->setShowsVerticalScrollIndicator(false);
    // A zero-height footer view in the backdrop color.
    const auto footerView = View::make(QRectF(0, 0, w, 0));
    footerView->setBackgroundColor(smallviews::backdrop());
    commentTableView->setTableFooterView(footerView);
    RPProductCommentTableViewCell::registerIn(*commentTableView);
    const std::weak_ptr<RPCommentViewController> weak = sharedAs<RPCommentViewController>();
    // Pulling the header reloads from page 1. Pulling the footer asks the paging for the next
    // page. Both hold only a weak pointer to the screen.
    commentTableView->setRefreshHeader(platform::RefreshHeader::withAction([weak] {
        if (const auto screen = weak.lock()) screen->getCommentDtail();
    }));
    commentTableView->setRefreshFooter(platform::RefreshFooter::withAction([weak] {
        if (const auto screen = weak.lock()) screen->getMoreCommentInside();
    }));
    view()->addSubview(commentTableView);
}

void RPCommentViewController::showEmpty()
{
    // The empty view is built once and stays afterwards, even if comments arrive later.
    if (m_emptyView) return;
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    m_emptyView = View::make(QRectF(0, kNavHeight, w, h - 104));
    m_emptyView->setBackgroundColor(Qt::white);
    const auto label = platform::makeView<platform::Label>(QRectF(0, h / 3, w, 20));
    label->setText(QStringLiteral("暂无评论，快来抢沙发！"));
    label->setTextAlignment(platform::HorizontalAlignment::Center);
    m_emptyView->addSubview(label);
    // Inserted at index 0, below every other subview, so a table created later covers it.
    view()->insertSubview(m_emptyView, 0);
}

// Keyboard ------------------------------------------------------------------------------------------

void RPCommentViewController::openKeyboardLater()
{
    // After kKeyboardDelay seconds (0.5), the text field is focused. The timer is kept in
    // m_keyboardTimer, replacing any earlier one.
    m_keyboardTimer = platform::Timer::scheduled(kKeyboardDelay, false, weak_from_this(),
                                                 [this](platform::Timer &) { kbBecomeFirst(); });
}

void RPCommentViewController::kbBecomeFirst() { textField->becomeFirstResponder(); }

// Leaves reply mode and closes the keyboard. It runs on a tap of the overlay and right after a
// send is requested.
void RPCommentViewController::kbresignFirstResponder()
{
    spaceView->setHidden(true);
    textField->setPlaceholder(QString());
    commentName.clear();
    parentUserId.clear();
    parentComment.clear();
    textField->resignFirstResponder();
}

void RPCommentViewController::keyboardWillShow(const platform::Notification &notification)
{
    // The overlay is shown so that a tap outside the bar closes the keyboard.
    record("DailyReport_Textbox");
    spaceView->setHidden(false);
    // The screen's view covers the window, so the keyboard's frame needs no converting.
    moveInputBar(platform::Keyboard::frameFrom(notification).height(), kBarAnimation);
}

void RPCommentViewController::keyboardWillHide(const platform::Notification &)
{
    spaceView->setHidden(true);
    moveInputBar(0, kBarAnimation);
}

void RPCommentViewController::moveInputBar(double keyboardHeight, double duration)
{
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    platform::Animator::animate(duration, [bar = textBackGround, w, h, keyboardHeight] {
        bar->setFrame(QRectF(0, h - kInputBarHeight - keyboardHeight, w, kInputBarHeight));
    });
}

// Sending -------------------------------------------------------------------------------------------

void RPCommentViewController::sendComment(platform::Button &sender)
{
    // The button takes no taps until sentArrived answers, which prevents a second send of the same
    // text.
    sender.setUserInteractionEnabled(false);
    record("DailyReport_CommentSend");
    commentDetail = textField->text();
    // Empty text shows a message and gives the button back without calling the server.
    if (commentDetail.isEmpty()) {
        addMBHUDWithText(QStringLiteral("评论不能为空哟~"));
        sender.setUserInteractionEnabled(true);
        return;
    }
    // Reply mode is on while parentUserId is set. A reply sends the "回复name:" prefix in front of
    // the text, together with the quoted parent comment.
    const bool reply = !parentUserId.isEmpty();
    const ReportsCalls::Comment comment{m_dailyId, reply ? commentName + commentDetail : commentDetail,
                                        parentUserId, reply ? parentComment : QString()};
    ReportsCalls::sendComment(
        comment, [screen = sharedAs<RPCommentViewController>(), reply](const ResponseEnvelope &envelope) {
            screen->sentArrived(envelope, reply);
        });
    // Reply mode is cleared only after the comment is built, so this send keeps its reply fields,
    // and `reply` is carried in the callback.
    kbresignFirstResponder();
}

void RPCommentViewController::sentArrived(const ResponseEnvelope &envelope, bool reply)
{
    // On success the field is emptied and the list reloads from page 1, so the new comment shows
    // up.
    if (envelope.status() == QLatin1String("0")) {
        addHub(QStringLiteral("评论成功"));
        textField->setText(QString());
        getCommentDtail();
    } else {
        // A failed reply shows a fixed network message. A failed plain comment shows the server's
        // text.
        addHub(reply ? QStringLiteral("网络不好，请稍后再试") : envelope.result().text());
    }
    // The button takes taps again whatever the outcome.
    sendCommentbtn->setUserInteractionEnabled(true);
}

void RPCommentViewController::addHub(const QString &text) { addMBHUDWithText(text); }

// The send button's look follows the field; it never blocks a tap.
void RPCommentViewController::setSendActive(bool active)
{
    // Active is a yellow button with ink text and no border. Inactive is a white button with grey
    // text and a one-point grey border.
    sendCommentbtn->setBackgroundColor(active ? smallviews::yellow() : QColor(Qt::white));
    sendCommentbtn->setTitleColor(active ? smallviews::ink() : smallviews::grey());
    sendCommentbtn->setBorderWidth(active ? 0 : 1);
    sendCommentbtn->setBorderColor(smallviews::grey());
}

bool RPCommentViewController::shouldChangeCharacters(platform::TextField &field,
                                                     const platform::TextChange &change)
{
    // Typed or pasted text turns the button active. A deletion turns it inactive only when the
    // field would end up empty. Every change is accepted.
    if (!change.replacement.isEmpty()) {
        setSendActive(true);
    } else if (change.appliedTo(field.text()).isEmpty()) {
        setSendActive(false);
    }
    return true;
}

void RPCommentViewController::didBeginEditing(platform::TextField &field)
{
    // Reopening a field that still holds text shows the active look again.
    if (!field.text().isEmpty()) setSendActive(true);
}

void RPCommentViewController::didEndEditing(platform::TextField &field)
{
    // The text is kept in commentDetail, and the button returns to its inactive look when editing
    // ends.
    commentDetail = field.text();
    setSendActive(false);
}

// Table ---------------------------------------------------------------------------------------------

int RPCommentViewController::numberOfRows(platform::TableView &, int)
{
    // Every loaded comment is a row, across all pages fetched since the last reload.
    return int(entity->commentList.size());
}

std::shared_ptr<platform::TableViewCell> RPCommentViewController::cellForRow(
    platform::TableView &tableView, const platform::IndexPath &indexPath)
{
    // Rows index `commentList` directly, so row n is the n-th loaded comment.
    return RPProductCommentTableViewCell::dequeue(tableView, indexPath,
                                                  *entity->commentList[size_t(indexPath.row)]);
}

double RPCommentViewController::heightForRow(platform::TableView &, const platform::IndexPath &indexPath)
{
    return RPProductCommentTableViewCell::height(*entity->commentList[size_t(indexPath.row)]);
}

void RPCommentViewController::didSelectRow(platform::TableView &tableView,
                                           const platform::IndexPath &indexPath)
{
    const RPProductDetailCommentEntity &comment = *entity->commentList[size_t(indexPath.row)];
    // The tapped comment's parentUserId becomes the reply target, unless it is the session user's
    // id.
    parentUserId = comment.parentUserId;
    // The shopper's own comment is not answered: the next send is a plain comment.
    if (parentUserId == Session::userId()) {
        parentUserId.clear();
        return;
    }
    record("DailyReport_CommentOther");
    // The "回复name:" text is both the field's placeholder and the prefix sendComment adds to a
    // reply.
    commentName = QStringLiteral("回复%1:").arg(comment.screenName);
    parentComment = comment.content;
    textField->setPlaceholder(commentName);
    tableView.deselectRow(indexPath, false);
    // The field is focused right away, not through the delayed timer.
    kbBecomeFirst();
}
