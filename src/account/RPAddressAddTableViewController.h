#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/ui/TableViewDelegate.h"

#include "ui/base/RPBaseViewController.h"

#include "account/AccountCalls.h"

class ResponseEnvelope;
class RPAdressAddBaseTableViewCell;

namespace platform {
class TableView;
}

// The new-address form: receiver, mobile number, province/city/district and street address, sent with
// "完成" to /order/address/add as the shopper's new default address. Name, number, area (province and
// city at least) and street must be filled and the number be 11 characters; the store checks the rest. A
// success says so and its button closes the form; a failure keeps the form as it is.
class RPAddressAddTableViewController : public RPBaseViewController,
                                        public platform::TableViewDataSource,
                                        public platform::TableViewDelegate {
public:
    static void registerScene();

    // Takes the session as it is now: the shopper must be logged in before the form is made.
    RPAddressAddTableViewController();

    void viewDidLoad() override;
    void rightBarItemPress(platform::Button *sender) override;

    int numberOfRows(platform::TableView &, int) override { return 4; }
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForHeader(platform::TableView &, int) override { return 10; }

    // The form as its rows write it: `userName`, `mobilephone`, `telephone`, `province`, `city`,
    // `district`, `addresss` and `isDefault` "1", all texts.
    platform::Value params;
    // The label of each field, for the messages.
    platform::Value keys;
    std::shared_ptr<platform::TableView> tableView;

private:
    // The message for the first field that keeps the form from being sent; empty when it may go.
    QString missingField() const;
    AccountCalls::NewAddress newAddress() const;
    void addArrived(const ResponseEnvelope &envelope);

    // The four rows, made once: the form is never longer than the screen.
    std::vector<std::shared_ptr<RPAdressAddBaseTableViewCell>> m_rows;
};
