#include "ui/shared/records/RPNetWorkShopCarEntity.h"

#include "ui/shared/records/RecordFields.h"

std::shared_ptr<RPNetWorkShopCarEntity> RPNetWorkShopCarEntity::initModelWithDic(const platform::Value &dic)
{
    auto entity = std::make_shared<RPNetWorkShopCarEntity>();
    if (dic.size() == 0 || !dic.isObject()) return entity;
    // A null figure reads as the marker text. Only the top-level figures are read, so the lines under
    // them (the whole cart) are not copied to mark theirs.
    const platform::Value nullMarker(QStringLiteral("返回为NULL"));
    const auto field = [&](const char *key) -> const platform::Value & {
        const platform::Value &value = dic[QLatin1String(key)];
        return value.isNull() ? nullMarker : value;
    };
    const auto text = [&](const char *key) {
        const platform::Value &value = field(key);
        return value.isMissing() ? QString() : value.text();
    };
    const auto amount = [&](const char *key) { return recordfields::amount(field(key)); };
    entity->orderAllprice = amount("orderAllprice");
    entity->orderPostprice = amount("orderPostprice");
    entity->orderPlusPrice = amount("orderPlusPrice");
    entity->orderAllMarketPrice = amount("orderAllMarketPrice");
    entity->plusAllPrice = amount("plusAllPrice");
    entity->plusDesc = text("plusDesc");
    entity->plusPrice = amount("plusPrice");
    entity->plusTitle = text("plusTitle");
    entity->plusType = field("plusType").intValue();
    entity->productCounts = field("productCounts").intValue();
    return entity;
}
