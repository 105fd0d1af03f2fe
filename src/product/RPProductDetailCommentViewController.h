#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/ui/TableView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/paging/PagedRecords.h"
#include "ui/shared/records/RPProductDetailCommentEntity.h"

class RPHUDView;

// All reviews of one product, 20 a page: pull down to start again from page 1, pull up for the next
// page. Each review is a section of two rows: the review, then its photos. One page is asked for at
// a time, an answer to a request made before a pull-down is dropped, and the next page is the one
// after the last page that arrived, so a failed page is asked for again.
class RPProductDetailCommentViewController : public RPBaseViewController,
                                             public platform::TableViewDataSource,
                                             public platform::TableViewDelegate {
public:
    void setProductId(const QString &productId) { m_productId = productId; }
    QString productId() const { return m_productId; }

    void viewDidLoad() override;

    // Asks for the pager's next page; state 0 shows the loading view meanwhile.
    void getCommentNewWorkWithState(int state);
    void down();
    void up();

    int numberOfSections(platform::TableView &) override;
    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &indexPath) override;
    double heightForHeader(platform::TableView &, int section) override;
    double heightForFooter(platform::TableView &, int section) override;
    std::shared_ptr<platform::View> viewForFooter(platform::TableView &tableView, int section) override;

    const std::vector<std::shared_ptr<RPProductDetailCommentEntity>> &commentArr() const
    {
        return m_comments.records();
    }
    // The page the next request asks for.
    qint64 currentPage() const { return m_comments.pager.index(); }
    const std::shared_ptr<platform::TableView> &commentTableView() const { return m_commentTableView; }
    const std::shared_ptr<RPHUDView> &hudView() const { return m_hudView; }

private:
    void send(const RecordPager::Request &request, int state);
    void pageArrived(const RecordPager::Request &request, const ResponseEnvelope &envelope);
    std::shared_ptr<platform::RefreshFooter> footer() const;

    QString m_productId;
    PagedRecords<RPProductDetailCommentEntity> m_comments;
    std::shared_ptr<platform::View> m_baseView;
    std::shared_ptr<platform::TableView> m_commentTableView;
    std::shared_ptr<RPHUDView> m_hudView;
};
