/*
 * Turns one order record of the server's answer into an RPMyIndentEntity for the all-orders list.
 * Most fields are copied as sent text. The total and postage are also read as fen, and the state's
 * display name is looked up from orderType. shownOrderSn shortens the order number that the list
 * cell shows.
 */
#include "orders/RPMyIndentEntity.h"

#include "ui/shared/Fen.h"
#include "ui/shared/RecordFields.h"

using platform::Value;

QString RPMyIndentEntity::typeNameFor(qint64 orderType)
{
    // Seven names, indexed by orderType from 0.
    static const QStringList names{QStringLiteral("待支付"),   QStringLiteral("待收货"),
                                   QStringLiteral("待评价"),   QStringLiteral("已完成"),
                                   QStringLiteral("申请售后"), QStringLiteral("已退款"),
                                   QStringLiteral("已取消")};
    // An orderType outside 0..6 gets an empty name rather than an out-of-range read. For example,
    // 2 gives the third entry, while -1 or 7 gives "".
    return orderType >= 0 && orderType < names.size() ? names.at(orderType) : QString();
}

QString RPMyIndentEntity::shownOrderSn(const QString &orderSn)
{
    constexpr int kShown = 12;
    // Keeps only the last 12 characters. A 20-character number shows its characters 9 to 20, and a
    // number of 12 characters or fewer is shown whole.
    return orderSn.size() > kShown ? orderSn.right(kShown) : orderSn;
}

RPMyIndentEntity RPMyIndentEntity::myIndentEntityWithDic(const Value &dic)
{
    const auto text = [&dic](const char *key) { return recordfields::asSent(dic[QLatin1String(key)]); };
    RPMyIndentEntity entry;
    entry.mobilephone = text("mobilephone");
    entry.payType = text("payType");
    entry.createTime = text("createTime");
    entry.orderSn = text("orderSn");
    entry.imageUrl = text("imageUrl");
    entry.productId = text("productId");
    entry.title = text("title");
    entry.tmsCode = text("tmsCode");
    entry.tmsCom = text("tmsCom");
    entry.number = text("number");
    entry.updateTime = text("updateTime");
    // "allPrice" is kept twice: as sent text here, and as fen in allPricet below, which is the one
    // the list cell prints.
    entry.price = text("allPrice");
    entry.orderType = dic[QStringLiteral("orderType")].intValue();
    entry.orderId = text("orderId");
    entry.addressId = text("addressId");
    entry.allPricet = fen::ofValue(dic[QStringLiteral("allPrice")]);
    entry.postPrice = fen::ofValue(dic[QStringLiteral("postPrice")]);
    // This must come after orderType is set, since the name is derived from it.
    entry.typeName = typeNameFor(entry.orderType);
    entry.isFlash = dic[QStringLiteral("isFlash")].intValue() != 0;
    for (const Value &picture : dic[QStringLiteral("imageUrlArray")].array())
        entry.imageUrlArray.append(recordfields::asSent(picture));
    entry.skuDesc = text("skuDesc");
    entry.skuHash = text("skuHash");
    entry.level = qint32(dic[QStringLiteral("level")].intValue());
    entry.isBackapp = qint32(dic[QStringLiteral("isBackapp")].intValue());
    // The entity's shopCount comes from the key "count".
    entry.shopCount = text("count");
    entry.plusType = text("plusType");
    entry.plusAllPrice = text("plusAllPrice");
    entry.plusDesc = text("plusDesc");
    entry.plusTitle = text("plusTitle");
    entry.plusPrice = text("plusPrice");
    return entry;
}
