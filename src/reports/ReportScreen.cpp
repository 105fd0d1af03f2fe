/*
 * Drives the daily report screen. On each appearance it drops any share backdrop, requests the
 * detail, and separately requests page 1 of the comments for their total. A detail answer resets
 * the praise look, restarts comment paging and reloads the table; after that the table's refresh
 * footer pulls later comment pages through m_paging. The bottom bar holds the praise, share and
 * comment buttons, and a successful praise also updates m_preEntity when one is set. The request
 * closures hold the screen strongly, while the footer and share-dismiss callbacks hold it weakly.
 */
#include "reports/ReportScreen.h"

#include "platform/services/AnalyticsReporter.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/RefreshFooter.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/RPShareView.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/records/RecordList.h"
#include "ui/shared/scenes/CommentScene.h"
#include "ui/shared/scenes/LoginScene.h"

#include "reports/RPProductCommentTableViewCell.h"
#include "reports/ReportPraise.h"
#include "reports/ReportsCalls.h"

using platform::Button;
using platform::Label;
using platform::Value;
using platform::View;

namespace {

const QString kShareTitle = QStringLiteral("分享");
constexpr double kLabelFontSize = 15;

// Event names are Latin-1 literals turned into QString.
void record(const char *event) { platform::AnalyticsReporter::shared().event(QString::fromLatin1(event)); }

// Where the two counts sit in their buttons, by the screen: the four phone sizes the bar was drawn for,
// and any other screen by its width, as those are.
struct CountPlaces {
    double praise;
    double comment;
};

// Heights 480 and 568, or widths up to 320, give {52, 58}. A 390 by 844 screen matches no listed
// height and, being wider than 375, gets {67, 73}.
CountPlaces countPlaces()
{
    const double h = platform::screen::height();
    const double w = platform::screen::width();
    if (h == 480 || h == 568) return {52, 58};
    if (h == 667) return {62, 68};
    if (h == 736) return {67, 73};
    if (w <= 320) return {52, 58};
    return w <= 375 ? CountPlaces{62, 68} : CountPlaces{67, 73};
}

std::shared_ptr<Label> countLabel(const QString &text, double left)
{
    // The label sits 15 below its button's top, 50 by 20, at the offset countPlaces gave.
    auto label = platform::makeView<Label>(QRectF(left, 15, 50, 20));
    label->setText(text);
    label->setTextColor(smallviews::grey());
    label->setFont(platform::Font::system(kLabelFontSize));
    return label;
}

}  // namespace

// Loading --------------------------------------------------------------------------------------------

void ReportScreen::prepareReport()
{
    initBottomControllerWith();
    createLoadView();
}

void ReportScreen::createLoadView()
{
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // The load view is the screen less 100 at the top and 200 in all, then is recentred; on a
    // 667-tall screen it is 467 tall.
    loadview = View::make(QRectF(0, 100, w, h - 200));
    loadview->setCenter(view()->center());
    view()->addSubview(loadview);
    hud = platform::ProgressHUD::show(loadview.get(), true);
}

void ReportScreen::hideLoadView()
{
    if (loadview) loadview->setHidden(true);
}

void ReportScreen::createTable()
{
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // The table fills the space between the navigation height and the bar.
    tableView = platform::makeView<platform::TableView>(QRectF(0, kNavHeight, w, h - kNavHeight - kBarHeight),
                                                        platform::TableView::Style::Grouped);
    tableView->setDataSource(sharedAs<ReportScreen>());
    tableView->setDelegate(sharedAs<ReportScreen>());
    tableView->setShowsVerticalScrollIndicator(false);
    tableView->setShowsHorizontalScrollIndicator(false);
    tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    RPProductCommentTableViewCell::registerIn(*tableView);
    const std::weak_ptr<ReportScreen> weak = sharedAs<ReportScreen>();
    // The footer holds the screen weakly, so the screen's own table does not keep it alive.
    tableView->setRefreshFooter(platform::RefreshFooter::withAction([weak] {
        if (const auto screen = weak.lock()) screen->getMoreComment();
    }));
    view()->addSubview(tableView);
}

void ReportScreen::viewWillAppear(bool animated)
{
    // Every appearance reloads detail and count, so coming back from the comment scene refreshes
    // both.
    RPBaseViewController::viewWillAppear(animated);
    record("DailyReport");
    setUpCenterTitle(QStringLiteral("日报详情"));
    timeForShareView();
    requestDetail();
    getcommentCount();
}

// The detail ----------------------------------------------------------------------------------------

void ReportScreen::requestDetail()
{
    entity = std::make_shared<RPReportDetailEntity>();
    ReportsCalls::reportDetail(m_dailyId,
                               [screen = sharedAs<ReportScreen>()](const ResponseEnvelope &envelope) {
                                   screen->detailArrived(envelope);
                               });
}

void ReportScreen::detailArrived(const ResponseEnvelope &envelope)
{
    // Any status but "0" shows the server's message and closes the screen.
    if (envelope.status() != QLatin1String("0")) {
        refuse(envelope.result().text(), true);
        return;
    }
    const Value &answer = envelope.dictionary();
    // Without its head there is no report to show.
    if (!RPReportBaseModel::hasHead(answer)) {
        refuse(QStringLiteral("日报不存在或已下线"), true);
        return;
    }
    // The newest comments are read from the answer before the model is rebuilt from it.
    Comments newComments = recordsWithArray<RPProductDetailCommentEntity>(answer["newCommentList"]);
    model = RPReportBaseModel();
    model.initWithDictonary(answer);
    // praiseCount and isPraise keep the answer's values; every later praise tap counts from these,
    // not from what the button shows.
    praiseCount = model.praiseCount;
    isPraise = model.isPraised();
    showPraise(reportpraise::shown(isPraise, Value(praiseCount).intValue()));
    // The newest comments replace those shown: the pages after them are to be had again.
    m_paging.restart();
    // Resetting the footer's end lets a list that had run out load again.
    if (const auto more = footer()) more->resetNoMoreData();
    showDetail(answer, std::move(newComments));
    // The footer is ended only after the reload, so a pull under way ends against the new list.
    if (tableView) tableView->reloadData();
    if (const auto more = footer()) more->endRefreshing();
}

void ReportScreen::refuse(const QString &message, bool closes)
{
    if (closes) {
        showRefusalAndLeave(message);
    } else {
        showRefusal(message);
    }
}

// Comments ------------------------------------------------------------------------------------------

std::shared_ptr<platform::RefreshFooter> ReportScreen::footer() const
{
    // Null until createTable has run.
    return tableView ? tableView->refreshFooter() : nullptr;
}

void ReportScreen::getMoreComment()
{
    // Whether a page is due is judged from the number of comments held now.
    const CommentPaging::Pull pull = m_paging.pull(qint64(comments().size()));
    if (!pull.request) {
        // Even without a request the footer is ended, as having no more data when the paging says
        // so, so it stops spinning.
        tableView->reloadData();
        pull.noMoreData ? footer()->endRefreshingWithNoMoreData() : footer()->endRefreshing();
        return;
    }
    const CommentPaging::Request request = *pull.request;
    ReportsCalls::comments(m_dailyId, request.page, ReportsCalls::PageForm::Text,
                           [screen = sharedAs<ReportScreen>(), request](const ResponseEnvelope &envelope) {
                               screen->commentsArrived(request, envelope);
                           });
}

void ReportScreen::commentsArrived(const CommentPaging::Request &request, const ResponseEnvelope &envelope)
{
    if (envelope.status() != QLatin1String("0")) {
        refuse(envelope.result().text(), false);
        // The footer takes pulls again: the next one asks for this page once more.
        if (m_paging.pageFailed(request)) footer()->endRefreshing();
        return;
    }
    const Comments page = recordsWithArray<RPProductDetailCommentEntity>(envelope.result());
    // A page the paging does not accept is dropped without touching the list or the footer.
    if (!m_paging.pageArrived(request, qint64(page.size()))) return;
    // The comments are copied, extended and assigned back through comments().
    Comments all = comments();
    all.insert(all.end(), page.begin(), page.end());
    comments() = std::move(all);
    tableView->reloadData();
    // An empty page ends the footer for good until the next detail answer resets it.
    page.empty() ? footer()->endRefreshingWithNoMoreData() : footer()->endRefreshing();
}

std::shared_ptr<View> ReportScreen::commentHeading(double top) const
{
    const double w = platform::screen::width();
    auto heading = View::make(QRectF(0, top, w, kCommentHeadingHeight));
    heading->setBackgroundColor(Qt::white);
    heading->addSubview(platform::makeView<platform::ImageView>(QRectF(15, 15, 13.5, 12.5),
                                                                platform::Image::named("日报评论")));
    const auto title = platform::makeView<Label>(QRectF(35, 15, w - 70, 12.5));
    // The title shows totalCount as text, as the count answer gave it.
    title->setText(QStringLiteral("评论 (%1)").arg(commentCount.text()));
    title->setTextColor(smallviews::ink());
    title->setFont(platform::Font::system(12));
    heading->addSubview(title);
    const auto rule = View::make(QRectF(0, 39.5, w, 0.5));
    rule->setBackgroundColor(smallviews::lineGrey());
    heading->addSubview(rule);
    return heading;
}

void ReportScreen::getcommentCount()
{
    ReportsCalls::comments(m_dailyId, 1, ReportsCalls::PageForm::Text,
                           [screen = sharedAs<ReportScreen>()](const ResponseEnvelope &envelope) {
                               if (envelope.status() != QLatin1String("0")) {
                                   // Whether this refusal closes the screen is left to
                                   // countRefusalCloses.
                                   screen->refuse(envelope.result().text(), screen->countRefusalCloses());
                                   return;
                               }
                               // totalCount is read from the envelope itself, not from its result.
                               screen->commentCount = envelope[QStringLiteral("totalCount")];
                               screen->showCommentCount();
                               // The headings show the count.
                               if (screen->tableView) screen->tableView->reloadData();
                           });
}

void ReportScreen::showCommentCount()
{
    // A count of 0 shows 评论 instead of a number.
    commentCountLabel->setText(commentCount.intValue() == 0 ? QStringLiteral("评论") : commentCount.text());
}

// The bar -------------------------------------------------------------------------------------------

void ReportScreen::initBottomControllerWith()
{
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // The bar sits at the screen's foot, kBarHeight tall, with a half-point rule along its top.
    detailBottom = View::make(QRectF(0, h - kBarHeight, w, kBarHeight));
    detailBottom->setBackgroundColor(Qt::white);
    const auto rule = View::make(QRectF(0, 0, w, 0.5));
    rule->setBackgroundColor(smallviews::lineGrey());
    detailBottom->addSubview(rule);

    // The three buttons split the bar into thirds, and each image is shifted left by its own
    // inset: -34, -10, -26.
    zanBtn = barButton(0, QStringLiteral("点赞-未选中"), -34);
    zanBtn->setImage(platform::Image::named("点赞-选中"), platform::ControlState::Selected);
    zanBtn->addAction(weak_from_this(),
                      [this](Button &sender) { requestAddPraiseAndCancelPraisieWithType(sender); });
    const auto share = barButton(w / 3, QStringLiteral("转发"), -10);
    // This title is how judgeShareOrComment tells share from comment, so both places must change
    // together.
    share->setTitle(kShareTitle);
    share->setTitleColor(smallviews::grey());
    share->setTitleFont(platform::Font::system(kLabelFontSize));
    share->setTitleEdgeInsets(platform::EdgeInsets{0, 2, 0, 0});
    const auto comment = barButton(2 * w / 3, QStringLiteral("日报的消息"), -26);
    // Share and comment share one action, which routes on the sender's title.
    for (const auto &button : {share, comment})
        button->addAction(weak_from_this(), [this](Button &sender) { judgeShareOrComment(sender); });

    const CountPlaces places = countPlaces();
    // The praise label reads 收藏 until a detail answer sets it.
    praiseCountLabel = countLabel(QStringLiteral("收藏"), places.praise);
    zanBtn->addSubview(praiseCountLabel);
    commentCountLabel = countLabel(QStringLiteral("评论"), places.comment);
    comment->addSubview(commentCountLabel);
    view()->addSubview(detailBottom);
}

std::shared_ptr<Button> ReportScreen::barButton(double left, const QString &image, double imageInset)
{
    // Each button is a third of the screen wide, starting at x = left.
    auto button = platform::makeView<Button>(QRectF(left, 0, platform::screen::width() / 3, kBarHeight));
    button->setImage(platform::Image::named(image));
    button->setImageEdgeInsets(platform::EdgeInsets{0, imageInset, 0, 0});
    detailBottom->addSubview(button);
    return button;
}

void ReportScreen::showPraise(const reportpraise::Look &look)
{
    zanBtn->setSelected(look.selected);
    praiseCountLabel->setText(look.text);
    praiseCountLabel->setTextColor(look.colour);
}

void ReportScreen::requestAddPraiseAndCancelPraisieWithType(Button &sender)
{
    record("DailyReport_Zan");
    // The button stays enabled meanwhile: each answer flips it once.
    ReportsCalls::praise(m_dailyId, sender.isSelected(),
                         [screen = sharedAs<ReportScreen>()](const ResponseEnvelope &envelope) {
                             // A nonzero status shows the message in a HUD and leaves the button
                             // as it is.
                             if (Value(envelope.status()).intValue() != 0) {
                                 screen->addMBHUDWithText(envelope.result().text());
                                 return;
                             }
                             // The new state is the opposite of what the button shows when the
                             // answer arrives. With an answer of not praised and count 7, a first
                             // success shows 8 selected and a second shows 7 unselected.
                             const bool selected = !screen->zanBtn->isSelected();
                             const reportpraise::Look look = reportpraise::afterChange(
                                 selected, screen->isPraise, Value(screen->praiseCount).intValue());
                             screen->showPraise(look);
                             if (screen->m_preEntity) {
                                 // The list's record takes "1" or "0" and the shown text, so a
                                 // withdrawal down to none stores 收藏 as its count.
                                 screen->m_preEntity->isPraise =
                                     selected ? QStringLiteral("1") : QStringLiteral("0");
                                 screen->m_preEntity->praiseCount = look.text;
                             }
                         });
}

void ReportScreen::judgeShareOrComment(Button &sender)
{
    const bool share = sender.currentTitle() == kShareTitle;
    record(share ? "DailyReport_Share" : "DailyReport_Comment");
    // Share is 0, comment is 1.
    showBackViewWithType(share ? 0 : 1);
}

void ReportScreen::showBackViewWithType(int type) { type == 0 ? openShare() : openComments(); }

QString ReportScreen::shareLink() const
{
    QString site = platform::Settings::current().hosts.webSite;
    // A slash is added only when missing, so the link is always the site, one slash, news/ and the
    // id.
    if (!site.endsWith(QLatin1Char('/'))) site += QLatin1Char('/');
    return site + QStringLiteral("news/") + m_dailyId;
}

void ReportScreen::openShare()
{
    // Any earlier backdrop is removed first, so at most one stays.
    timeForShareView();
    const std::weak_ptr<ReportScreen> weak = sharedAs<ReportScreen>();
    // Dismissing the panel clears the backdrop through a weak reference.
    shareView = RPShareView::present(*this, RPShareView::Dimming::TapView, [weak] {
        if (const auto screen = weak.lock()) screen->timeForShareView();
    });
    // The backdrop is the panel's superview, kept so timeForShareView can remove it later.
    backView = shareView->superview()->shared_from_this();
    shareView->shareUrl = shareLink();
    shareView->shareContent = QStringLiteral("观看日报");
    shareView->sharetitle = model.title;
    // The panel opens at once; the picture joins it when it arrives.
    shareView->fetchShareImage(model.bgImg);
}

void ReportScreen::openComments()
{
    // Without a session requireLogin returns false and the comment scene is not opened.
    if (!Session::requireLogin(*this)) return;
    SceneOpener::push(*this, CommentScene{m_dailyId});
}

void ReportScreen::timeForShareView()
{
    // Removing and then resetting makes repeated calls do nothing.
    if (backView) backView->removeFromSuperview();
    backView.reset();
}
