#pragma once

#include <memory>

#include "platform/ui/TableViewDelegate.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/paging/PagedRecords.h"
#include "ui/shared/paging/RecordPager.h"

class RPMyMessaageEntity;
class RPPromptView;
class ResponseEnvelope;

namespace platform {
class TableView;
}

// The shopper's messages (/listNotice), newest first, 20 a page: each appearance and each pull starts
// again at page 1; the load-more footer, attached once a full page has come, appends the pages after
// it until one comes back empty. A tapped message opens what it points to: a web page (type 33), an
// order's parcel tracking (22) or a report's comments (1); others open nothing.
class RPMyMessageTableViewController : public RPBaseViewController,
                                       public platform::TableViewDataSource,
                                       public platform::TableViewDelegate {
public:
    static void registerScene();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void getMyMessgaeNetWork(const RecordPager::Request &request);
    void addDownRefresh();
    void down();
    void addUpRefresh();
    void up();

    int numberOfRows(platform::TableView &, int) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &) override;
    void didSelectRow(platform::TableView &tableView, const platform::IndexPath &indexPath) override;

    PagedRecords<RPMyMessaageEntity> messages;
    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<RPPromptView> promptView;

private:
    void pageArrived(const RecordPager::Request &request, const ResponseEnvelope &envelope);
};
