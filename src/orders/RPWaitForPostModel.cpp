/*
 * Turns one order record into an RPWaitForPostModel. Text fields are read with
 * recordfields::asSent and the total with fen::ofValue. The creation and send times are formatted
 * with MyTool, and an empty time stays empty.
 */
#include "orders/RPWaitForPostModel.h"

#include "net/MyTool.h"

#include "ui/shared/Fen.h"
#include "ui/shared/RecordFields.h"

using platform::Value;

namespace {

QString timeOf(const Value &milliseconds)
{
    // An empty value returns an empty string instead of being passed to the date formatter.
    const QString sent = recordfields::asSent(milliseconds);
    return sent.isEmpty() ? QString() : MyTool::getDateStringWithDateFormat(sent);
}

}  // namespace

RPWaitForPostModel RPWaitForPostModel::modelWithDic(const Value &dic)
{
    const auto text = [&dic](const char *key) { return recordfields::asSent(dic[QLatin1String(key)]); };
    RPWaitForPostModel order;
    // Picture URLs keep the record's order. Their number decides, in the cell, whether the order
    // is shown as a single product or as several.
    for (const Value &picture : dic[QStringLiteral("imageUrlArray")].array())
        order.imageUrlArray.append(recordfields::asSent(picture));
    // The "title" key is stored in the member spelled tilte.
    order.tilte = text("title");
    order.createTime = timeOf(dic[QStringLiteral("createTime")]);
    order.addressId = text("addressId");
    order.orderId = text("orderId");
    order.allPrice = fen::ofValue(dic[QStringLiteral("allPrice")]);
    order.orderSn = text("orderSn");
    order.count = text("count");
    order.payType = text("payType");
    order.skuDesc = text("skuDesc");
    order.tms_code = text("tmsCode");
    order.tms_com_name = text("tmsComName");
    order.tms_send_time = timeOf(dic[QStringLiteral("tmsSendTime")]);
    return order;
}
