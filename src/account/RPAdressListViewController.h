#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/foundation/Value.h"
#include "platform/ui/TableViewDelegate.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/AdressListScene.h"

#include "account/AccountCalls.h"

class ResponseEnvelope;
class RPAddressListEntity;

namespace platform {
class TableView;
}

// The shopper's delivery addresses: each appearance lists them afresh (/order/address/list); a row
// deletes its address or makes it the default, and the footer opens the new-address form. Opened with
// a receiver (an order confirmation), a tapped address is marked, handed to the receiver and the list
// closes; without one a tap only marks the row and closes the list.
//
// The list keeps out of the current-screen record (its about-to-appear step skips the base screen's),
// so payment routing never lands on it.
class RPAdressListViewController : public RPBaseViewController,
                                   public SceneInputs<AdressListScene>,
                                   public platform::TableViewDataSource,
                                   public platform::TableViewDelegate {
public:
    static constexpr double kRowHeight = 118;

    static void registerScene();

    void takeInputs(const AdressListScene &inputs) override { m_inputs = inputs; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void leftBarItemPress(platform::Button *sender) override;

    void requestAddressList();
    void deleteAdressWithEntity(const std::shared_ptr<RPAddressListEntity> &entity);
    void setDefaultAddressWithEntity(const std::shared_ptr<RPAddressListEntity> &entity);

    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &) override { return kRowHeight; }
    void didSelectRow(platform::TableView &tableView, const platform::IndexPath &indexPath) override;

    std::vector<std::shared_ptr<RPAddressListEntity>> addressContents;
    std::shared_ptr<platform::TableView> tableView;

private:
    std::shared_ptr<AddressPickReceiver> receiver() const { return m_inputs.receiver.lock(); }
    // Makes one of the address calls under the progress overlay; `done` runs on success.
    void send(const std::function<void(AccountCalls::Done)> &call,
              std::function<void(RPAdressListViewController &, const ResponseEnvelope &)> done);
    void listArrived(const ResponseEnvelope &envelope);

    AdressListScene m_inputs;
};
