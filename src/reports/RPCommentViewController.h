#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextFieldDelegate.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/CommentScene.h"

#include "reports/CommentPaging.h"
#include "reports/records/RPReportDetailEntity.h"

namespace platform {
class Button;
class TextField;
class View;
}  // namespace platform

// All comments of one daily report, twenty a page, under an input bar where the shopper writes a
// comment, or answers another shopper's comment after tapping it. Opened with the report's id (the
// report screens' action bar, a message answering the shopper's comment); the screen sends the stored
// login as it is and leaves the verdict to the server. The keyboard opens by itself half a second after the
// first answer, and after any answer without comments.
class RPCommentViewController : public RPBaseViewController,
                                public SceneInputs<CommentScene>,
                                public platform::TableViewDataSource,
                                public platform::TableViewDelegate,
                                public platform::TextFieldDelegate {
public:
    static constexpr double kInputBarHeight = 40;
    static constexpr double kKeyboardDelay = 0.5;
    static constexpr double kBarAnimation = 0.1;

    // The scene "RPCommentViewController" of the storyboard "Report".
    static void registerScene();

    void takeInputs(const CommentScene &inputs) override { m_dailyId = inputs.dailyId; }
    void setDailyId(const QString &dailyId) { m_dailyId = dailyId; }
    QString dailyId() const { return m_dailyId; }

    // Reply mode is on while parentUserId is set.
    QString commentName;
    QString parentUserId;
    QString parentComment;
    QString commentDetail;
    std::shared_ptr<RPReportDetailEntity> entity = std::make_shared<RPReportDetailEntity>();
    std::shared_ptr<platform::TableView> commentTableView;
    std::shared_ptr<platform::View> spaceView;
    std::shared_ptr<platform::View> textBackGround;
    std::shared_ptr<platform::TextField> textField;
    std::shared_ptr<platform::Button> sendCommentbtn;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void getCommentDtail();
    void getMoreCommentInside();
    void createCommentVIew();
    void sendComment(platform::Button &sender);
    void kbBecomeFirst();
    void kbresignFirstResponder();
    // A text overlay over the screen, gone a second later.
    void addHub(const QString &text);

    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &indexPath) override;
    void didSelectRow(platform::TableView &tableView, const platform::IndexPath &indexPath) override;

    bool shouldChangeCharacters(platform::TextField &field, const platform::TextChange &change) override;
    void didBeginEditing(platform::TextField &field) override;
    void didEndEditing(platform::TextField &field) override;

    // The view shown in place of the list while the report has no comment; null until then.
    const std::shared_ptr<platform::View> &emptyView() const { return m_emptyView; }
    const CommentPaging &paging() const { return m_paging; }

private:
    void firstPageArrived(const ResponseEnvelope &envelope);
    void nextPageArrived(const CommentPaging::Request &request, const ResponseEnvelope &envelope);
    void sentArrived(const ResponseEnvelope &envelope, bool reply);
    void buildSpaceView();
    void buildInputBar();
    void createTable();
    void showEmpty();
    void openKeyboardLater();
    void setSendActive(bool active);
    void keyboardWillShow(const platform::Notification &notification);
    void keyboardWillHide(const platform::Notification &notification);
    void moveInputBar(double keyboardHeight, double duration);

    QString m_dailyId;
    CommentPaging m_paging{/*startsCapped=*/false};
    std::shared_ptr<platform::Timer> m_keyboardTimer;
    std::shared_ptr<platform::View> m_emptyView;
};
