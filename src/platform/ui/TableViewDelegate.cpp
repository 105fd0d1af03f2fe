/*
 * Default delegate answers: each height falls back to the table's own row, section header or
 * section footer height, and the delete confirmation button gets one fixed title for every row.
 */
#include "platform/ui/TableViewDelegate.h"

#include "platform/ui/TableView.h"

namespace platform {

double TableViewDelegate::heightForRow(TableView &table, const IndexPath &) { return table.rowHeight(); }

double TableViewDelegate::heightForHeader(TableView &table, int) { return table.sectionHeaderHeight(); }

double TableViewDelegate::heightForFooter(TableView &table, int) { return table.sectionFooterHeight(); }

QString TableViewDelegate::titleForDeleteConfirmationButton(TableView &, const IndexPath &)
{
    return QStringLiteral("删除");
}

}  // namespace platform
