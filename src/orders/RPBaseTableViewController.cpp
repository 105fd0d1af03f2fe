/*
 * Builds a white screen filled by one table that puts the keyboard away on scrolls toward the top
 * and on taps outside text inputs. The controller is the table's data source and delegate.
 * lastScrollOffset carries the offset from one scroll event to the next.
 */
#include "orders/RPBaseTableViewController.h"

#include "platform/ui/Keyboard.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextInput.h"

namespace {

bool isInTextInput(platform::View *view)
{
    // Walks up from the hit view through its superviews, so a tap on any view inside a text input
    // still counts as being in it.
    for (; view; view = view->superview()) {
        if (dynamic_cast<platform::TextInput *>(view)) return true;
    }
    return false;
}

}  // namespace

void RPBaseTableViewController::viewDidLoad()
{
    view()->setBackgroundColor(Qt::white);
    tableView = platform::makeView<platform::TableView>(view()->bounds());
    tableView->setBackgroundColor(Qt::white);
    const auto self = sharedAs<RPBaseTableViewController>();
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    view()->addSubview(tableView);
}

void RPBaseTableViewController::viewWillLayoutSubviews() { tableView->setFrame(view()->bounds()); }

void RPBaseTableViewController::scrollViewDidScroll(platform::ScrollView &scrollView)
{
    const double offset = scrollView.contentOffset().y();
    // An offset smaller than the last one, such as 120 after 150, means the list moved toward its
    // top, so editing ends.
    if (offset < lastScrollOffset) endEditing();
    lastScrollOffset = offset;
}

void RPBaseTableViewController::addTapGestureRecognizer(platform::View &onView)
{
    auto tap = platform::TapGestureRecognizer::make();
    // Touches still reach the tapped view, so buttons under the recognizer keep working.
    tap->setCancelsTouchesInView(false);
    tap->setShouldBegin([](platform::GestureRecognizer &recognizer) {
        platform::View *on = recognizer.view();
        return !isInTextInput(on->hitTest(recognizer.locationInView(on)));
    });
    tap->addAction(weak_from_this(), [this](platform::GestureRecognizer &) { endEditing(); });
    onView.addGestureRecognizer(tap);
}

void RPBaseTableViewController::endEditing() { platform::Keyboard::shared().endEditing(view().get()); }
