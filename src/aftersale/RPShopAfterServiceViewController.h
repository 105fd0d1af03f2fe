#pragma once

#include <memory>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/ui/TableViewDelegate.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/paging/RecordPager.h"

class RPAfterSaleListModel;
class RPEmptyImageView;
class ResponseEnvelope;

namespace platform {
class ProgressHUD;
class TableView;
}  // namespace platform

// The shopper's after-sale cases, 20 a page (/payback/list), newest first. Each appearance starts again
// at page 1 and replaces the list; the pull-up footer appends the next page until one comes back short.
// A row's button opens the case's progress, or its result once finished. An empty list shows the
// empty-list picture; a refused page says why and closes the screen.
class RPShopAfterServiceViewController : public RPBaseViewController,
                                         public platform::TableViewDataSource,
                                         public platform::TableViewDelegate {
public:
    static constexpr qint64 kPageSize = RecordPager::kPageSize;

    // The scene "RPShopAfterServiceViewController" of the storyboard "PersonCenter".
    static void registerScene();

    std::shared_ptr<platform::TableView> tableView;
    std::vector<std::shared_ptr<RPAfterSaleListModel>> productArray;
    std::shared_ptr<RPEmptyImageView> emptyView;
    std::shared_ptr<platform::ProgressHUD> hud;
    // The page last asked for since the screen last appeared.
    qint64 num = 0;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Asks for the next page, unless one is under way or an empty page ended the list.
    void requestPage();
    // Opens the case's result when it is finished, else its progress.
    void pushToDeail(const platform::Value &applyId, const platform::Value &orderId, bool finished);

    int numberOfRows(platform::TableView &, int) override { return int(productArray.size()); }
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &) override;
    double heightForHeader(platform::TableView &, int) override { return 0.01; }
    double heightForFooter(platform::TableView &, int) override { return 10; }
    std::shared_ptr<platform::View> viewForFooter(platform::TableView &, int) override;

private:
    void send(const RecordPager::Request &request);
    void pageArrived(const RecordPager::Request &request, const ResponseEnvelope &envelope);
    void showListOrEmpty();

    // Each appearance reloads it: answers to requests made before belong to a list no longer shown.
    RecordPager m_pager;
};
