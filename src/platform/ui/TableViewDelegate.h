#pragma once

#include <QString>

#include <memory>

#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/TableViewDataSource.h"

namespace platform {

class TableView;
class TableViewCell;
class View;

// Heights, header and footer views, selection and editing of a table's rows, plus the scroll events.
// Every call is optional; the defaults answer with the table's own settings. Held weakly, like the
// data source.
class TableViewDelegate : public ScrollViewDelegate {
public:
    // TableView::kAutomaticDimension asks the table to fill the row's cell and use its fitting height.
    virtual double heightForRow(TableView &, const IndexPath &);
    virtual double heightForHeader(TableView &, int section);
    virtual double heightForFooter(TableView &, int section);
    // Asked each time the header or footer comes into view; nullptr leaves the space empty.
    virtual std::shared_ptr<View> viewForHeader(TableView &, int /*section*/) { return nullptr; }
    virtual std::shared_ptr<View> viewForFooter(TableView &, int /*section*/) { return nullptr; }

    // Just before a row's cell is shown.
    virtual void willDisplayCell(TableView &, TableViewCell &, const IndexPath &) {}
    // A tap selected the row (selection from code does not call this).
    virtual void didSelectRow(TableView &, const IndexPath &) {}
    virtual void didDeselectRow(TableView &, const IndexPath &) {}

    // Delete lets the shopper swipe the row left to uncover a delete button.
    virtual TableViewDataSource::EditingStyle editingStyleForRow(TableView &, const IndexPath &)
    {
        return TableViewDataSource::EditingStyle::None;
    }
    virtual QString titleForDeleteConfirmationButton(TableView &, const IndexPath &);
};

}  // namespace platform
