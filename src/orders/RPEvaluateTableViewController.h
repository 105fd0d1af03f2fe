#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "ui/shared/records/RPIndentDetailsEntity.h"

#include "orders/RPBaseTableViewController.h"
#include "orders/RPEvaluateCommodityTableViewCell.h"

class ResponseEnvelope;

// The lines of one order (/order/detail), each with a box for a short review that its button sends
// on its own (/product/comment/add). A line whose review was accepted leaves the list, keeping what was
// typed for the others; once none is left the screen goes back a second later.
class RPEvaluateTableViewController : public RPBaseTableViewController,
                                      public RPCommodityTableViewCellDelegate {
public:
    RPEvaluateTableViewController(const QString &orderId, const QString &addressId);

    void viewDidLoad() override;

    void callByEvaluateText(const QString &text) override;
    void evaluateTextChanged(qint64 row, const QString &text) override;
    // Sends the review of the line in row `row`.
    void sendEvaluate(qint64 row);

    int numberOfRows(platform::TableView &, int) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &table,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &) override;

    // One line still to review, with what the shopper typed for it.
    struct Line {
        quint64 key = 0;  // stays the line's while lines before it leave
        RPIndentDetailsEntity entity;
        QString draft;
    };
    const std::vector<Line> &lines() const { return m_lines; }

    QString orderId;
    QString addressId;
    QString currentText;

private:
    void linesArrived(const ResponseEnvelope &envelope);
    void reviewAccepted(quint64 key);
    void showNotice(const QString &text);

    std::vector<Line> m_lines;
};
