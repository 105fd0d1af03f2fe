#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/TableView.h"

// The rows of a table inside a row: one `Cell` per record, each `rowHeight` high, filled by `fill`, with
// no selection highlight. The row that holds the inner table owns this and hands it to the table as
// its data source and delegate.
template <class Record, class Cell>
class InnerTableRows : public platform::TableViewDataSource, public platform::TableViewDelegate {
public:
    using Fill = std::function<void(Cell &, const Record &)>;

    InnerTableRows(QString identifier, double rowHeight, Fill fill)
        : m_identifier(std::move(identifier)), m_rowHeight(rowHeight), m_fill(std::move(fill))
    {
    }

    std::vector<std::shared_ptr<Record>> arr;

    int numberOfRows(platform::TableView &, int) override { return int(arr.size()); }
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override
    {
        auto cell = std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCell(m_identifier, indexPath));
        m_fill(*cell, *arr[size_t(indexPath.row)]);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        return cell;
    }
    double heightForRow(platform::TableView &, const platform::IndexPath &) override { return m_rowHeight; }

private:
    QString m_identifier;
    double m_rowHeight;
    Fill m_fill;
};
