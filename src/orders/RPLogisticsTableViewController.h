#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/ui/TableViewDelegate.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/LogisticsTableScene.h"

#include "orders/records/RPLogisticsEntity.h"

class RPHUDView;
class RPPromptView;
class ResponseEnvelope;

namespace platform {
class TableView;
}

// The parcel trace of one order (/order/wuliu), newest step first on a vertical time line, loaded once
// when the screen opens. An empty trace says "暂无物流消息~~"; a refused one shows the store's message
// over an empty page.
class RPLogisticsTableViewController : public RPBaseViewController,
                                       public SceneInputs<LogisticsTableScene>,
                                       public platform::TableViewDataSource,
                                       public platform::TableViewDelegate {
public:
    static void registerScene();

    void takeInputs(const LogisticsTableScene &inputs) override { m_orderID = inputs.orderID; }
    QString orderID() const { return m_orderID; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    int numberOfRows(platform::TableView &, int) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &table,
                                                        const platform::IndexPath &indexPath) override;
    double heightForRow(platform::TableView &, const platform::IndexPath &) override;

    std::vector<RPLogisticsEntity> logArr;
    std::shared_ptr<RPHUDView> hudView;
    std::shared_ptr<platform::View> baseView;
    std::shared_ptr<platform::TableView> logTableView;
    std::shared_ptr<RPPromptView> promptView;

private:
    void getLogisticsNetWork();
    void traceArrived(const ResponseEnvelope &envelope);

    QString m_orderID;
    bool m_answered = false;
};
