/*
 * Sends the order screens' requests to the main API host. Each call builds its body from the
 * session's parameters plus its own fields and posts it through RPRequest, which hands the answer
 * to `done`. pathOf maps each list to its path and post joins the path to the host. addRatedReview
 * goes as a multipart upload instead of a post. No state is kept between calls.
 */
#include "orders/OrdersCalls.h"

#include "platform/foundation/Value.h"

#include "net/RPRequest.h"
#include "net/ResponseEnvelope.h"
#include "net/ServiceAddress.h"

#include "ui/shared/BodyFields.h"
#include "ui/shared/Session.h"

using platform::Value;

namespace {

// Every List value has its own case. The return after the switch is reached only by a value
// outside the enum, which then asks for the full list.
QString pathOf(OrdersCalls::List list)
{
    switch (list) {
        case OrdersCalls::List::All:
            return QStringLiteral("/order/list");
        case OrdersCalls::List::Unpaid:
            return QStringLiteral("/order/list/wpay");
        case OrdersCalls::List::Unreceived:
            return QStringLiteral("/order/list/wait");
        case OrdersCalls::List::Unreviewed:
            return QStringLiteral("/order/list/wcom/ios");
        case OrdersCalls::List::Reviewed:
            return QStringLiteral("/order/list/hcom/ios");
        case OrdersCalls::List::Lost:
            return QStringLiteral("/order/list/lose");
    }
    return QStringLiteral("/order/list");
}

// The session and the order: {token, orderId, userId}.
Value orderParameters(const QString &orderId)
{
    Value parameters = Session::parameters();
    parameters.insert(QStringLiteral("orderId"), orderId);
    return parameters;
}

// Every plain post goes to the main API host. `done` is moved on, so each call hands over its
// callback once.
void post(const QString &path, const Value &parameters, OrdersCalls::Done done)
{
    RPRequest::requestPostWithPath(serviceaddress::mainApi(path), parameters, std::move(done));
}

}  // namespace

void OrdersCalls::listPage(List list, qint64 page, qint64 number, Done done)
{
    Value parameters = Session::parameters();
    parameters.insert(QStringLiteral("currentPage"), QString::number(page));
    // Only the unreceived list takes `number` as a JSON number. For example, page 2 of 20 sends
    // currentPage "2" with number 20 there, and number "20" for every other list.
    parameters.insert(QStringLiteral("number"),
                      list == List::Unreceived ? Value(number) : Value(QString::number(number)));
    post(pathOf(list), parameters, std::move(done));
}

void OrdersCalls::trace(const QString &orderId, Done done)
{
    post(QStringLiteral("/order/wuliu"), orderParameters(orderId), std::move(done));
}

void OrdersCalls::traceWithTokenOnly(const QString &orderId, Done done)
{
    // This body is a bare object with only the token and the order, without the rest of the
    // session's parameters.
    post(QStringLiteral("/order/wuliu"),
         Value::Object{{QStringLiteral("token"), Session::token()}, {QStringLiteral("orderId"), orderId}},
         std::move(done));
}

bool OrdersCalls::hasNoParcel(const ResponseEnvelope &envelope)
{
    constexpr qint64 kNoParcel = -22;
    return Value(envelope.status()).intValue() == kNoParcel;
}

void OrdersCalls::cancelOrder(const QString &orderId, Done done)
{
    post(QStringLiteral("/order/cancel"), orderParameters(orderId), std::move(done));
}

void OrdersCalls::deleteOrder(const QString &orderId, Done done)
{
    post(QStringLiteral("/order/delete"), orderParameters(orderId), std::move(done));
}

void OrdersCalls::confirmReceipt(const QString &orderId, const std::optional<QString> &payType, Done done)
{
    Value parameters = orderParameters(orderId);
    // An empty optional leaves the key out, while an empty string is still sent as payType.
    if (payType) parameters.insert(QStringLiteral("payType"), *payType);
    post(QStringLiteral("/order/receive"), parameters, std::move(done));
}

void OrdersCalls::addReview(const QString &orderId, const QString &productId, const QString &skuHash,
                            const QString &content, Done done)
{
    Value parameters = Session::parameters();
    parameters.insert(QStringLiteral("orderId"), orderId);
    parameters.insert(QStringLiteral("productId"), productId);
    parameters.insert(QStringLiteral("skuHash"), skuHash);
    parameters.insert(QStringLiteral("content"), content);
    post(QStringLiteral("/product/comment/add"), parameters, std::move(done));
}

void OrdersCalls::addRatedReview(const Review &review, const QList<QByteArray> &photos, Done done)
{
    Value parameters = Session::parameters();
    bodyfields::insertPresent(parameters, "orderId", review.orderId);
    bodyfields::insertPresent(parameters, "productId", review.productId);
    bodyfields::insertPresent(parameters, "skuHash", review.skuHash);
    // content and level are inserted without the presence check. level goes as text, so 5 is sent
    // as "5".
    parameters.insert(QStringLiteral("content"), review.content);
    parameters.insert(QStringLiteral("level"), QString::number(review.level));
    // A non-empty photos list goes unchanged, one part per photo. An empty one is swapped for a
    // list holding a single empty byte array.
    RPRequest::upLoadImgPostWithPath(serviceaddress::mainApi(QStringLiteral("/product/comment/add/v3")),
                                     parameters, photos.isEmpty() ? QList<QByteArray>{QByteArray()} : photos,
                                     QStringLiteral("imageUrl"), std::move(done));
}
