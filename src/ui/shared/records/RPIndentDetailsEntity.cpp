/*
 * Reads one order line from a reply item. Text fields go through asSent, prices go through
 * recordfields::amount into whole fen, and the flash flag and add-on kind are read with intValue.
 */
#include "ui/shared/records/RPIndentDetailsEntity.h"

#include "ui/shared/records/RecordFields.h"

using platform::Value;

RPIndentDetailsEntity RPIndentDetailsEntity::indentDetailsModelWithDic(const Value &dic)
{
    // Both helpers capture the item by reference and read one key each, so the fill below is a
    // flat list of key-to-field assignments.
    const auto text = [&dic](const char *key) { return recordfields::asSent(dic, key); };
    const auto amount = [&dic](const char *key) {
        return recordfields::amount(dic[QLatin1String(key)]).fen();
    };
    RPIndentDetailsEntity line;
    line.productId = text("productId");
    line.addressId = text("addressId");
    line.basePrice = text("basePrice");
    line.count = text("count");
    line.createTime = text("createTime");
    line.imageUrl = text("imageUrl");
    line.isDeleted = text("isDeleted");
    line.isComment = text("isComment");
    line.orderId = text("orderId");
    line.orderby = text("orderby");
    line.skuHash = text("skuHash");
    line.skuProps = text("skuProps");
    line.title = text("title");
    line.totalCount = text("totalCount");
    line.totalPage = text("totalPage");
    line.updateTime = text("updateTime");
    line.vendorId = text("vendorId");
    line.isBackapp = text("isBackapp");
    line.skuDesc = text("skuDesc");
    // The unit price goes into `market` and never into the `marketPrice` text field.
    // PurchaseLine::ofOrderLine reads it from `market`.
    line.market = amount("marketPrice");
    line.allPrice = amount("allPrice");
    line.postPrice = amount("postPrice");
    // Any value whose integer reading is not zero marks a flash-sale line.
    line.isFlash = dic[QStringLiteral("isFlash")].intValue() != 0;
    line.plusType = dic[QStringLiteral("plusType")].intValue();
    line.plusAllPrice = text("plusAllPrice");
    line.plusTitle = text("plusTitle");
    line.plusPrice = amount("plusPrice");
    line.plusDesc = text("plusDesc");
    line.orderPlusPrice = amount("orderPlusPrice");
    return line;
}
