#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/AddressPickReceiver.h"
#include "ui/shared/PayPreParameters.h"
#include "ui/shared/PaymentOutcome.h"
#include "ui/shared/PaymentReturnSource.h"
#include "ui/shared/PurchaseKey.h"

#include "checkout/CheckoutCalls.h"
#include "checkout/CheckoutPricing.h"

namespace platform {
class Button;
class ProgressHUD;
}  // namespace platform

class RPAddressListEntity;
class RPProductDetailSkuEntity;

// What the three order confirmations (server cart, on-device cart, buy now) share: the road from the
// lines to a paid order. Each time the screen is about to appear it fetches the default address,
// unless the shopper picked one; it prices the lines at the store; its pay button creates the order,
// prepares the payment and hands it to the payment aggregator (PaymentHandOff), whose result the
// application routes (PaymentOutcome) from this screen, a PaymentReturnSource.
//
// A purchase makes one order: while a request of the sequence is in flight the pay button does
// nothing, the creation carries the purchase's idempotency key, and once the order exists a further
// tap only prepares its payment again. What is charged is the store's to decide: the amounts shown and
// sent are the store's prices of the lines, in exact fen.
class CheckoutScreen : public RPBaseViewController, public PaymentReturnSource, public AddressPickReceiver {
public:
    // What follows the alert of a refused creation or payment preparation.
    enum class AfterRefusal { Stay, Reprice, Leave };

    // Where the three confirmations part.
    struct Rules {
        // The form the lines go out in, which also says where the order is made.
        PurchaseCalls::OrderForm form = PurchaseCalls::OrderForm::DeviceCart;
        bool leavesWhenAddressRefused = false;
        // The on-device cart's checkout empties that cart once its order exists.
        bool emptiesDeviceCart = false;
        // Buy now also sends the amount to pay as `plusAllPrice`.
        bool sendsPlusAllPrice = false;
        QString creationText;  // shown on the progress overlay while the order is made
        // The order screen a payment the aggregator fails opens (buy now: always the order's detail).
        PaymentOutcome::FailedOrder failedPayment = PaymentOutcome::FailedOrder::ByCount;
        // The refusal statuses (net/RefusalStatus.h) after which the screen prices again, or leaves.
        std::vector<int> repriceAfterCreation;
        std::vector<int> leaveAfterCreation;
        std::vector<int> repriceAfterPreparation;
        std::vector<int> leaveAfterPreparation;

        AfterRefusal afterCreation(const QString &status) const;
        AfterRefusal afterPreparation(const QString &status) const;
    };

    static constexpr double kPayButtonHeight = 49;

    void viewWillAppear(bool animated) override;

    // The delivery address; none while the shopper has none.
    std::shared_ptr<RPAddressListEntity> entity;
    // The shopper picked the address (or looked at the goods): the default is not fetched again.
    bool isRequset = false;
    // The order's note: none until the note editor saves one, which may be the empty text.
    std::optional<QString> remarkStr;
    // The note as the order carries it: the empty text when there is none.
    QString note() const { return remarkStr.value_or(QString()); }
    // "alipay" or "wx".
    QString channel = QStringLiteral("alipay");

    // The steps, each also run by the screen itself.
    void requestAdreeList();
    void requestPostPrice();
    // The pay button: the address check, then the order's creation, or, once it exists, its payment.
    void pay();
    void chooseChannel(const QString &chosen);
    // The address row: the address list to pick another, or the new-address form when there is none.
    void changeAddress();
    void addAddress();
    // The note editor, which writes the note back through setRemarkStr.
    void pushLeaveMessage();
    void setRemarkStr(const QString &text);

    // The lines as they stand (priced once pricing answered) and their totals.
    const std::vector<PurchaseLine> &lines() const { return m_lines; }
    const CheckoutTotals &totals() const { return m_totals; }
    const std::shared_ptr<platform::ProgressHUD> &hud() const { return m_hud; }
    // A request of the sequence (creation, clock, preparation) is in flight.
    bool isBusy() const { return m_busy; }

    // PaymentReturnSource.
    QString orderId() const override { return m_orderId; }
    QString orderSnStr() const override { return m_orderSnStr; }
    QString addressId() const override;
    std::weak_ptr<platform::ViewController> preView() const override { return m_preView; }

    // AddressPickReceiver.
    void setEntity(const std::shared_ptr<RPAddressListEntity> &picked) override;
    void setIsRequset(bool requset) override { isRequset = requset; }
    void reloadAddressTable() override { redraw(); }
    void addressDeleted(const QString &deletedId) override;

    // The price rows of the two list pages: goods, freight, the offer when it applies, the amount to pay.
    static std::vector<std::shared_ptr<RPProductDetailSkuEntity>> priceRows(const CheckoutTotals &totals);
    // A plain name and value row.
    static std::shared_ptr<RPProductDetailSkuEntity> nameValueRow(const QString &name, const QString &value);
    // "12.50元".
    static QString yuanText(platform::Money amount);

protected:
    explicit CheckoutScreen(Rules rules);

    // Called by the screen's viewDidLoad: the checkout flag and the starting channel.
    void startCheckout();
    void setLines(std::vector<PurchaseLine> lines) { m_lines = std::move(lines); }
    void setTotals(const CheckoutTotals &totals) { m_totals = totals; }
    void setPreView(std::weak_ptr<platform::ViewController> preView) { m_preView = std::move(preView); }
    // The pay button along the bottom of the screen, titled `title`: pay().
    std::shared_ptr<platform::Button> addPayButton(const QString &title);

    // Before each pricing: buy now builds its line again from the product and the note.
    virtual void prepareLinesForPricing() {}
    // After a successful pricing, before the redraw.
    virtual void priced(const CheckoutPricing &) {}
    // Before the order is made, with the overlay up: buy now checks its flash sale first.
    virtual void beforeCreation() { createOrder(); }
    // Shows the current state again.
    virtual void redraw() = 0;

    void createOrder();
    // Ends a step that stops the sequence: the overlay goes and the pay button works again.
    void stopSequence();
    // An alert with `message` under "确认"; `then` runs on this screen when it is closed and still there.
    void alert(const QString &title, const QString &message, std::function<void(CheckoutScreen &)> then = {});
    void leave();

private:
    void addressArrived(const ResponseEnvelope &envelope);
    void priceArrived(const ResponseEnvelope &envelope);
    void creationArrived(const ResponseEnvelope &envelope);
    void pingArrived(const ResponseEnvelope &envelope);
    void requestPing();
    void afterRefusal(AfterRefusal next);
    bool hasAddress() const;
    PayPreParameters pingArray() const;

    Rules m_rules;
    std::vector<PurchaseLine> m_lines;
    CheckoutTotals m_totals;
    std::weak_ptr<platform::ViewController> m_preView;
    QString m_addressId;
    QString m_orderId;
    QString m_orderSnStr;
    PurchaseKey m_purchaseKey;
    std::shared_ptr<platform::ProgressHUD> m_hud;
    std::shared_ptr<platform::ProgressHUD> m_addressHud;
    bool m_busy = false;
};
