#pragma once

#include <QStringList>

#include <memory>

#include "platform/ui/TableViewDelegate.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/RPShareViewHost.h"

class RPShareView;

namespace platform {
class Button;
class ProgressHUD;
class TableView;
class Timer;
class View;
}  // namespace platform

// The settings: a review in the app store, recommending the app (the share panel), feedback and
// about; and, when someone
// was logged in as the screen loaded, "退出当前账号", which asks first and then logs out, locally
// whatever the store answers.
class RPSettingTabelViewController : public RPBaseViewController,
                                     public platform::TableViewDataSource,
                                     public platform::TableViewDelegate,
                                     public RPShareViewHost {
public:
    static constexpr double kLeaveDelay = 1.0;

    // The scene "RPSettingTabelViewController" of "PersonCenter".
    static void registerScene();

    void viewDidLoad() override;

    void addTableView();
    void addExitBtn();
    void goToAppStore();
    // "推荐给小伙伴": the share panel over a dimmed backdrop.
    void recommend();
    // A tap above the panel: it slides out, and the backdrop goes with it a moment later.
    void timeForShareView() override;
    void removeBackView();
    void setBackView(const std::shared_ptr<platform::View> &view) override { backView = view; }
    // The log-out's confirmation, and its answer.
    void exit();
    void actionSheetClickedButtonAtIndex(int buttonIndex);
    void getExitLoginNetWork();

    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &) override;
    void didSelectRow(platform::TableView &tableView, const platform::IndexPath &indexPath) override;

    QStringList namaArr;
    QStringList imageArr;
    std::shared_ptr<platform::TableView> settingTableView;
    // Only while someone was logged in as the screen loaded.
    std::shared_ptr<platform::Button> exitBtn;
    // The share panel and its backdrop while they are shown.
    std::shared_ptr<RPShareView> shareView;
    std::shared_ptr<platform::View> backView;

private:
    void loggedOut(const std::shared_ptr<platform::ProgressHUD> &overlay);

    std::shared_ptr<platform::Timer> m_backViewTimer;
};
