#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "platform/foundation/Value.h"

#include "ui/shared/PayPreParameters.h"
#include "ui/shared/records/PurchaseLine.h"

class RPIndentDetailsEntity;
class ResponseEnvelope;

// The calls on the road to a payment that several screen folders make: the shopper's addresses, an
// order's lines, the store's clock, the postage of order lines, the preparation of a payment and lines
// put (back) into the cart. Each calls `done` once with the store's answer or its refusal. This module
// makes the bodies of purchase lines (a cart line, an order line) and adds the session's and the
// device's keys to them: the screens hand it PurchaseLines.
class PurchaseCalls {
public:
    using Done = std::function<void(const ResponseEnvelope &)>;

    // The checkout an order line goes out from, which decides its keys. Each sends the session's
    // `token` and `userId` as text.
    enum class OrderForm {
        ServerCart,  // every key the line has (a null text leaves its key out), `level` "2"
        DeviceCart,  // no skuDesc, isBackapp or marketPrice; a null text goes empty
        BuyNow,      // the note (`description`) and the device (`deviceId`) from the start; no marketPrice
    };

    PurchaseCalls() = delete;

    // The shopper's delivery addresses (/order/address/list), under `result`.
    static void addressList(Done done);
    // An order's lines (/order/detail) with its address: the lines under `result`.
    static void orderDetail(const QString &orderId, const QString &addressId, Done done);
    // GET /user/cutime with no parameters: the store's time in milliseconds under `currentTime`.
    static void storeClock(Done done);
    // POST /order/postprice with `lines` in `form` (buy now's with `note`): each line back with its
    // postage under `result`, the order's amounts beside it.
    static void pricePostage(const std::vector<PurchaseLine> &lines, OrderForm form, const QString &note,
                             Done done);
    // POST /order/postprice with the lines of an order made before: `productId`, `count`, `postPrice`,
    // `allPrice`, `vendorId` and `skuProps` each, a text the store left out sent empty.
    static void priceOrderPostage(const std::vector<RPIndentDetailsEntity> &lines, Done done);
    // POST /order/paypre with the payment in the form of `variant`: the charge under `charge`.
    static void preparePayment(const PayPreParameters &payment, PayPreParameters::Variant variant, Done done);
    // POST /cart/order/add on the cart host with one cartRecord per line: the cart's count under
    // `productCounts`, under `cartStatus` whether a line's flash sale turned out otherwise
    // (net/CartStatus.h).
    static void addToCart(const std::vector<PurchaseLine> &lines, Done done);

    // The bodies, for the calls that send them (CartCalls, CheckoutCalls) and for what checks them.
    //
    // A line as the cart host takes it: the session as stored (CartListCalls::cartList) and the
    // device, the line's texts each left out when null but the SKU text, which goes empty, its price
    // as `marketPrice` with two decimals, `count` and `isFlash` ("1" or "0").
    static platform::Value cartRecord(const PurchaseLine &line);
    // The order lines in `form`: the line's own amount and postage until the store priced it, then the
    // store's, with its offer.
    static platform::Value orderLines(const std::vector<PurchaseLine> &lines, OrderForm form,
                                      const QString &note);
    // The order lines as the order's creation sends them (CheckoutCalls::createOrder): the address,
    // the note and the device (`deviceId`) on every line (`firstLineOnly`: on the first, as buy now
    // sends it), and on the first line `requestId`.
    static platform::Value forCreation(platform::Value lines, const QString &addressId, const QString &note,
                                       const QString &deviceId, const QString &requestId, bool firstLineOnly);
    // What a line of `form` says of itself in the payment's preparation, as its order line said it.
    static PayPreParameters::Line paymentLine(const PurchaseLine &line, OrderForm form);
    // The /order/paypre array: see PayPreParameters.
    static platform::Value paymentBody(const PayPreParameters &payment, PayPreParameters::Variant variant);
};
