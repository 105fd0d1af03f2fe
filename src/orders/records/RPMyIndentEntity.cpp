/*
 * Builds one order-list entry from a reply record. Most fields copy the sent text through asSent.
 * The two amounts become whole fen through recordfields::amount. The display name of the state is
 * derived from orderType through typeNameFor. The order of steps matters only there: typeName is
 * set after orderType has been read.
 */
#include "orders/records/RPMyIndentEntity.h"

#include "ui/shared/records/RecordFields.h"

using platform::Value;
using recordfields::asSent;

QString RPMyIndentEntity::typeNameFor(qint64 orderType)
{
    // The index into this list is the State value, so AwaitingPayment (0) gets the first name and
    // Cancelled (6) the last; OffShelf (67) and above have no entry.
    static const QStringList names{QStringLiteral("待支付"),   QStringLiteral("待收货"),
                                   QStringLiteral("待评价"),   QStringLiteral("已完成"),
                                   QStringLiteral("申请售后"), QStringLiteral("已退款"),
                                   QStringLiteral("已取消")};
    // Both bounds are checked because orderType is a qint64 taken from the reply and can be
    // negative. Example: 3 gives names.at(3), while -1 or 67 gives empty text.
    return orderType >= 0 && orderType < names.size() ? names.at(orderType) : QString();
}

QString RPMyIndentEntity::shownOrderSn(const QString &orderSn)
{
    constexpr int kShown = 12;
    // Example: a 20-character orderSn keeps its characters 9 to 20, and one of 12 characters or
    // fewer is returned whole.
    return orderSn.size() > kShown ? orderSn.right(kShown) : orderSn;
}

RPMyIndentEntity RPMyIndentEntity::myIndentEntityWithDic(const Value &dic)
{
    RPMyIndentEntity entry;
    entry.mobilephone = asSent(dic, "mobilephone");
    entry.payType = asSent(dic, "payType");
    entry.createTime = asSent(dic, "createTime");
    entry.orderSn = asSent(dic, "orderSn");
    entry.imageUrl = asSent(dic, "imageUrl");
    entry.productId = asSent(dic, "productId");
    entry.title = asSent(dic, "title");
    entry.tmsCode = asSent(dic, "tmsCode");
    entry.tmsCom = asSent(dic, "tmsCom");
    entry.number = asSent(dic, "number");
    entry.updateTime = asSent(dic, "updateTime");
    // The same allPrice key also feeds allPricet below: price keeps the sent text, allPricet the
    // amount in fen.
    entry.price = asSent(dic, "allPrice");
    entry.orderType = dic[QStringLiteral("orderType")].intValue();
    entry.orderId = asSent(dic, "orderId");
    entry.addressId = asSent(dic, "addressId");
    entry.allPricet = recordfields::amount(dic[QStringLiteral("allPrice")]).fen();
    entry.postPrice = recordfields::amount(dic[QStringLiteral("postPrice")]).fen();
    entry.typeName = typeNameFor(entry.orderType);
    // Any nonzero isFlash counts as true.
    entry.isFlash = dic[QStringLiteral("isFlash")].intValue() != 0;
    entry.imageUrlArray = recordfields::listAsSent(dic[QStringLiteral("imageUrlArray")]);
    entry.skuDesc = asSent(dic, "skuDesc");
    entry.skuHash = asSent(dic, "skuHash");
    entry.level = qint32(dic[QStringLiteral("level")].intValue());
    entry.isBackapp = qint32(dic[QStringLiteral("isBackapp")].intValue());
    // The key is "count"; the field is named shopCount.
    entry.shopCount = asSent(dic, "count");
    entry.plusType = asSent(dic, "plusType");
    entry.plusAllPrice = asSent(dic, "plusAllPrice");
    entry.plusDesc = asSent(dic, "plusDesc");
    entry.plusTitle = asSent(dic, "plusTitle");
    entry.plusPrice = asSent(dic, "plusPrice");
    return entry;
}
