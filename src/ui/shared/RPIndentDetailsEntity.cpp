/*
 * Builds an order-line record from one server dictionary. Nulls are first replaced by a marker
 * text, then each text field is read through recordfields::asSent. The amounts, flags and add-on
 * type are read with numeric conversions.
 */
#include "ui/shared/RPIndentDetailsEntity.h"

#include "ui/shared/RecordFields.h"

using platform::Value;

std::shared_ptr<RPIndentDetailsEntity> RPIndentDetailsEntity::indentDetailsModelWithDic(const Value &dic)
{
    // Every null value becomes the marker text before reading, so a text field receives that
    // marker instead of a null.
    const Value line = dic.replacingNulls(QStringLiteral("返回是NULL"));
    const auto text = [&line](const char *key) { return recordfields::asSent(line[QLatin1String(key)]); };
    auto entity = std::make_shared<RPIndentDetailsEntity>();
    entity->productId = text("productId");
    entity->addressId = text("addressId");
    entity->basePrice = text("basePrice");
    entity->count = text("count");
    entity->createTime = text("createTime");
    entity->imageUrl = text("imageUrl");
    entity->isDeleted = text("isDeleted");
    entity->isComment = text("isComment");
    entity->orderId = text("orderId");
    entity->orderby = text("orderby");
    entity->skuHash = text("skuHash");
    entity->skuProps = text("skuProps");
    entity->title = text("title");
    entity->totalCount = text("totalCount");
    entity->totalPage = text("totalPage");
    entity->updateTime = text("updateTime");
    entity->vendorId = text("vendorId");
    entity->isBackapp = text("isBackapp");
    entity->skuDesc = text("skuDesc");
    // The amounts are read as doubles and narrowed to float.
    entity->market = float(line[QStringLiteral("marketPrice")].doubleValue());
    entity->allPrice = float(line[QStringLiteral("allPrice")].doubleValue());
    entity->postPrice = float(line[QStringLiteral("postPrice")].doubleValue());
    // isFlash is true for any nonzero number.
    entity->isFlash = line[QStringLiteral("isFlash")].intValue() != 0;
    // plusType is kept as a number, while plusAllPrice and the other offer texts stay text.
    entity->plusType = line[QStringLiteral("plusType")].intValue();
    entity->plusAllPrice = text("plusAllPrice");
    entity->plusTitle = text("plusTitle");
    entity->plusPrice = line[QStringLiteral("plusPrice")].doubleValue();
    entity->plusDesc = text("plusDesc");
    entity->orderPlusPrice = float(line[QStringLiteral("orderPlusPrice")].doubleValue());
    return entity;
}
