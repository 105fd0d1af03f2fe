#pragma once

#include <memory>

#include "platform/ui/IndexPath.h"

namespace platform {

class TableView;
class TableViewCell;

// Which rows a table has and the view of each. A table holds its data source weakly (the screen that
// owns the table is usually its data source); when it is gone the table shows no rows. A screen passes
// itself once it is shared, e.g. in viewDidLoad:
//     table->setDataSource(std::dynamic_pointer_cast<TableViewDataSource>(shared_from_this()));
class TableViewDataSource {
public:
    enum class EditingStyle { None, Delete };

    virtual ~TableViewDataSource() = default;

    virtual int numberOfSections(TableView &) { return 1; }
    virtual int numberOfRows(TableView &, int section) = 0;
    // Usually TableView::dequeueReusableCell(identifier, indexPath), filled for the row.
    virtual std::shared_ptr<TableViewCell> cellForRow(TableView &, const IndexPath &indexPath) = 0;
    // The shopper confirmed a swipe-to-delete: remove the record, then TableView::deleteRows.
    virtual void commitEditingStyle(TableView &, EditingStyle, const IndexPath &) {}
};

}  // namespace platform
