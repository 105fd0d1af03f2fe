#pragma once

#include <memory>
#include <vector>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"

#include "reports/ReportDayPaging.h"

namespace platform {
class ProgressHUD;
}

class RPSHopDateButton;

// The report tab's root: the store's daily reports by day, one section per day group and one picture
// row per report, paged on as the shopper scrolls (see ReportDayPaging) and reloaded from the top by a
// pull-down. A row's praise button praises the report at once; a tap on a row opens the report, as
// products or as an article, with the row's record, which the report writes its praise change into.
// The bar carries the title "日报" and the cart button.
class RPReportViewController : public RPBaseViewController,
                               public platform::TableViewDataSource,
                               public platform::TableViewDelegate {
public:
    static constexpr double kTabBarHeight = 49;

    // The scene ("Report", "RPReportViewController") and the tab root ("Report", "Report").
    static void registerScene();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Asks for page `index` (requestReports), or for page 1 again (the pull-down).
    void requestReports();
    void reloadReports();
    // The report tab tapped again while shown (object "1"): back to the first row.
    void reportTab(const platform::Notification &notification);

    // The cart button in place of the base's right item, and its action.
    void setUpRightBarItem();
    void rightBarItemPress(platform::Button *sender) override;

    int numberOfSections(platform::TableView &) override;
    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &) override;
    double heightForHeader(platform::TableView &, int) override { return 0; }
    double heightForFooter(platform::TableView &, int) override { return 0; }
    void willDisplayCell(platform::TableView &, platform::TableViewCell &,
                         const platform::IndexPath &) override;
    void didSelectRow(platform::TableView &tableView, const platform::IndexPath &indexPath) override;

    const std::vector<ReportDayPaging::Section> &reportContents() const { return m_reportContents; }
    const ReportDayPaging &paging() const { return m_paging; }
    const std::shared_ptr<platform::TableView> &tableView() const { return m_tableView; }
    const std::shared_ptr<platform::ProgressHUD> &hud() const { return m_hud; }
    const std::shared_ptr<RPSHopDateButton> &btn() const { return m_btn; }

private:
    void createTableView();
    void send(const ReportDayPaging::Request &request);
    void reportsArrived(const ReportDayPaging::Request &request, const ResponseEnvelope &envelope);
    void endLoading();

    std::vector<ReportDayPaging::Section> m_reportContents;
    ReportDayPaging m_paging;
    std::shared_ptr<platform::TableView> m_tableView;
    std::shared_ptr<platform::ProgressHUD> m_hud;
    std::shared_ptr<RPSHopDateButton> m_btn;
};
