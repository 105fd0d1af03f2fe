#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Value.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/PayPreParameters.h"
#include "ui/shared/SceneInputs.h"
#include "ui/shared/records/RPIndentDetailsEntity.h"
#include "ui/shared/scenes/MyIndentDetailsScene.h"

#include "orders/OrdersCalls.h"
#include "orders/records/OrderAmounts.h"
#include "orders/records/RPIndentAddressEntity.h"
#include "orders/records/RPLogisticsEntity.h"

class RPEditMyIndentView;
class RPHUDView;
class RPMyIndentDetailsTableView;
class RPPromptView;
class ResponseEnvelope;

namespace platform {
class Button;
}

// One order: its state, number and time, its lines, amounts and address, and the payment channels of
// an unpaid order or the parcel's latest step, all loaded again from /order/detail (then its postage
// and its trace) each time the screen is about to show. Under it the action bar of the order's state:
// cancel and pay again, follow the parcel and confirm receipt, claim after-sale service, review, buy
// again. Cancel, receipt and buying again leave the screen a second after they are done.
class RPMyIndentDetailsViewController : public RPBaseViewController,
                                        public SceneInputs<MyIndentDetailsScene> {
public:
    // The scene "RPMyIndentDetailsViewController" of the storyboard "PersonCenter".
    static void registerScene();

    void takeInputs(const MyIndentDetailsScene &inputs) override { m_inputs = inputs; }
    const MyIndentDetailsScene &inputs() const { return m_inputs; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Back to `preView` when the opener named one, else one screen.
    void leftBarItemPress(platform::Button *sender) override;

    // Loads the order; `covered`: the loading cover is up, so no progress overlay goes on the table.
    void getIndentDetailsNetWorkDataWith(bool covered);
    void getPostPriceNetWork();
    void getLogisticsNetWork();
    void addEditIndentView();
    void changPayType(const platform::Notification &notification);
    // The payment of the order again, as /order/paypre takes it.
    PayPreParameters addPaypameters() const;
    void getPayNetWork();
    // A button of the action bar, by its tag.
    void changeType(platform::Button &sender);

    // The loaded order.
    qint64 typeID = 0;
    std::vector<RPIndentDetailsEntity> resultDataArr;
    std::vector<RPIndentAddressEntity> addressDataArr;
    QString createTime;
    QString telPhoneStr;
    OrderAmounts amounts;
    qint64 postPrices = 0;  // fen
    std::vector<RPLogisticsEntity> logisticsArr;
    QString orderOnStr;
    int payType = 0;  // an index of RPMyIndentDetailsTableView::kChannels

    std::shared_ptr<RPMyIndentDetailsTableView> tableView;
    std::shared_ptr<RPHUDView> hudView;
    std::shared_ptr<RPPromptView> promptView;
    std::shared_ptr<RPEditMyIndentView> editView;

private:
    void detailArrived(const ResponseEnvelope &envelope);
    void payPrepared(const ResponseEnvelope &envelope);
    // A call to the store about the order, answered to `done`.
    using Call = std::function<void(OrdersCalls::Done done)>;
    void askAndSend(const QString &question, const Call &call, const QString &succeed, const QString &error);
    void getDoneAndCanleNetWork(const Call &call, const QString &succeed, const QString &error);
    void buyAgain();
    void deleteLoseListShopRequestData();
    // Leaves the screen a second from now, unless the shopper has left it already.
    void popLater();

    MyIndentDetailsScene m_inputs;
};
