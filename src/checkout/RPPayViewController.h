#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "platform/foundation/Money.h"
#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/PayPreParameters.h"
#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/PayScene.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

// "支付": pays an order that exists already. It shows the amount it was given, loads the order's lines
// from /order/detail, lets the shopper choose Alipay or WeChat Pay and, on "立即支付", prepares the
// payment of that order and hands it to the payment aggregator. Paying waits for the lines: the button
// works once they are in, and an order without lines is refused before any request.
class RPPayViewController : public RPBaseViewController, public SceneInputs<PayScene> {
public:
    // The scene "RPPayViewController" of the storyboard "Home".
    static void registerScene();

    void takeInputs(const PayScene &inputs) override { m_inputs = inputs; }

    void viewDidLoad() override;
    void getIndentDetailsNetWorkData();
    void addChangPayView();
    // A channel button: its tag chooses (0 Alipay, 1 WeChat Pay).
    void click(platform::Button &sender);
    // "立即支付".
    void donePay();
    PayPreParameters addPaypameters() const;
    void getPayNetWork();

    // The order's lines, in the order of the answer.
    platform::Value resultDataArr = platform::Value::Array{};
    // The amount to pay: the lines' totals.
    platform::Money priceInt;
    // 0 Alipay, 1 WeChat Pay.
    int type = 0;
    const QStringList typeArr{QStringLiteral("alipay"), QStringLiteral("wx")};

    std::shared_ptr<platform::Label> priceLbl;
    std::shared_ptr<platform::Button> clickAliBtn;
    std::shared_ptr<platform::Button> clickWxBtn;
    std::shared_ptr<platform::Button> payBtn;

private:
    void detailArrived(const ResponseEnvelope &envelope);
    void payPreArrived(const ResponseEnvelope &envelope);

    PayScene m_inputs;
    bool m_linesLoaded = false;
};
