/*
 * Builds one awaiting-receipt order from a reply record. Texts are kept as sent, the total is
 * converted to fen, and the two millisecond timestamps become display text through timeOf.
 */
#include "orders/records/RPWaitForPostModel.h"

#include "ui/shared/records/DateText.h"
#include "ui/shared/records/RecordFields.h"

using platform::Value;
using recordfields::asSent;

namespace {

QString timeOf(const Value &milliseconds)
{
    // Only a non-empty sent text is formatted, so a null or missing timestamp leaves the field
    // empty instead of producing a formatted date.
    const QString sent = asSent(milliseconds);
    return sent.isEmpty() ? QString() : datetext::fromMilliseconds(sent);
}

}  // namespace

RPWaitForPostModel RPWaitForPostModel::modelWithDic(const Value &dic)
{
    RPWaitForPostModel order;
    order.imageUrlArray = recordfields::listAsSent(dic[QStringLiteral("imageUrlArray")]);
    // The "title" key is stored in the field spelled tilte.
    order.tilte = asSent(dic, "title");
    order.createTime = timeOf(dic[QStringLiteral("createTime")]);
    order.addressId = asSent(dic, "addressId");
    order.orderId = asSent(dic, "orderId");
    order.allPrice = recordfields::amount(dic[QStringLiteral("allPrice")]).fen();
    order.orderSn = asSent(dic, "orderSn");
    order.count = asSent(dic, "count");
    order.payType = asSent(dic, "payType");
    order.skuDesc = asSent(dic, "skuDesc");
    order.tms_code = asSent(dic, "tmsCode");
    order.tms_com_name = asSent(dic, "tmsComName");
    order.tms_send_time = timeOf(dic[QStringLiteral("tmsSendTime")]);
    return order;
}
