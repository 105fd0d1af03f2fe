#pragma once

#include <memory>

#include "platform/ui/TableViewDelegate.h"
#include "platform/ui/ViewController.h"

namespace platform {
class TableView;
}

// A screen that is one table on white. Moving the list toward its top puts the keyboard away, and
// addTapGestureRecognizer makes a tap on a view do the same; a tap on a text box still edits it.
class RPBaseTableViewController : public platform::ViewController,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate {
public:
    void viewDidLoad() override;
    // The table fills the view wherever the view is placed.
    void viewWillLayoutSubviews() override;
    void scrollViewDidScroll(platform::ScrollView &scrollView) override;

    // A tap on `view` (outside a text box) ends editing.
    void addTapGestureRecognizer(platform::View &view);
    void endEditing();

    std::shared_ptr<platform::TableView> tableView;
    double lastScrollOffset = 0;
};
