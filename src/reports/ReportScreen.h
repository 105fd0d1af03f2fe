#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/RPShareViewHost.h"
#include "ui/shared/records/RPProductDetailCommentEntity.h"
#include "ui/shared/records/RPReportListEntity.h"

#include "reports/CommentPaging.h"
#include "reports/ReportPraise.h"
#include "reports/records/RPReportBaseModel.h"
#include "reports/records/RPReportDetailEntity.h"

namespace platform {
class Button;
class Label;
class ProgressHUD;
class RefreshFooter;
class View;
}  // namespace platform

class RPShareView;

// What the two screens of one daily report share, the article and the report made of products: the
// report asked for again each time the screen comes into view (its head, its newest comments, its
// comment count), the loading view until the report shows, the comments paged on by the load-more
// footer, and the action bar at the bottom, which praises the report, shares it and opens its
// comments. A praise change is written into the list item the screen was opened from (preEntity).
class ReportScreen : public RPBaseViewController,
                     public platform::TableViewDataSource,
                     public platform::TableViewDelegate,
                     public RPShareViewHost {
public:
    using Comments = std::vector<std::shared_ptr<RPProductDetailCommentEntity>>;

    static constexpr double kBarHeight = 49;
    static constexpr double kCommentHeadingHeight = 40;

    // Inputs: the report, and the list item it was opened from (none from a message or a banner).
    QString dailyId() const { return m_dailyId; }
    void setDailyId(const QString &dailyId) { m_dailyId = dailyId; }
    const std::shared_ptr<RPReportListEntity> &preEntity() const { return m_preEntity; }
    void setPreEntity(const std::shared_ptr<RPReportListEntity> &entity) { m_preEntity = entity; }

    // The last detail answer's head, praise count and state; the comment count's answer.
    RPReportBaseModel model;
    QString praiseCount;
    bool isPraise = false;
    platform::Value commentCount;
    std::shared_ptr<RPReportDetailEntity> entity = std::make_shared<RPReportDetailEntity>();
    std::shared_ptr<platform::View> loadview;
    std::shared_ptr<platform::ProgressHUD> hud;
    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<platform::View> detailBottom;
    std::shared_ptr<platform::Button> zanBtn;
    std::shared_ptr<platform::Label> praiseCountLabel;
    std::shared_ptr<platform::Label> commentCountLabel;
    std::shared_ptr<platform::View> backView;
    std::shared_ptr<RPShareView> shareView;

    void viewWillAppear(bool animated) override;

    // The action bar and its actions.
    void initBottomControllerWith();
    void requestAddPraiseAndCancelPraisieWithType(platform::Button &sender);
    void judgeShareOrComment(platform::Button &sender);
    // 0: the share panel; 1: the comments (or the login for a shopper who is not logged in).
    void showBackViewWithType(int type);
    void timeForShareView() override;
    void setBackView(const std::shared_ptr<platform::View> &view) override { backView = view; }

    void getcommentCount();
    // The load-more footer's action.
    void getMoreComment();

    const CommentPaging &paging() const { return m_paging; }
    // The link a share sends: the report's page on the web site.
    QString shareLink() const;

protected:
    // Builds the bar, the loading view and the paging; the screens call it while loading.
    void prepareReport();
    void createLoadView();
    void hideLoadView();
    // The table both screens build: grouped, between the top bar and the action bar, no separators,
    // the comment row registered, the load-more footer running getMoreComment.
    void createTable();

    // The detail answer, once its head and newest comments are read.
    virtual void showDetail(const platform::Value &answer, Comments newComments) = 0;
    // The comments the footer pages on, as the screen keeps them.
    virtual Comments &comments() = 0;
    // Whether a refused comment count closes the screen (the article) or only its alert.
    virtual bool countRefusalCloses() const = 0;

    // A comment heading: the icon, "评论 (count)" and a rule, 40 points high at `top`.
    std::shared_ptr<platform::View> commentHeading(double top) const;
    std::shared_ptr<platform::RefreshFooter> footer() const;
    // An alert with the server's message and "确认", which closes the screen too when `closes`.
    void refuse(const QString &message, bool closes);

private:
    void requestDetail();
    void detailArrived(const ResponseEnvelope &envelope);
    void commentsArrived(const CommentPaging::Request &request, const ResponseEnvelope &envelope);
    void showPraise(const reportpraise::Look &look);
    void showCommentCount();
    void openShare();
    void openComments();
    std::shared_ptr<platform::Button> barButton(double left, const QString &image, double imageInset);

    QString m_dailyId;
    std::shared_ptr<RPReportListEntity> m_preEntity;
    CommentPaging m_paging{/*startsCapped=*/true};
};
