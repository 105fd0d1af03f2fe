#include "ui/shared/records/RPNetWorkShopCarEntity.h"

std::shared_ptr<RPNetWorkShopCarEntity> RPNetWorkShopCarEntity::initModelWithDic(const platform::Value &dic)
{
    auto entity = std::make_shared<RPNetWorkShopCarEntity>();
    if (dic.size() == 0 || !dic.isObject()) return entity;
    const platform::Value copy = dic.replacingNulls(QStringLiteral("返回为NULL"));
    const auto text = [&copy](const char *key) {
        const platform::Value &value = copy[QLatin1String(key)];
        return value.isMissing() ? QString() : value.text();
    };
    entity->orderAllprice = copy["orderAllprice"].doubleValue();
    entity->orderPostprice = copy["orderPostprice"].doubleValue();
    entity->orderPlusPrice = copy["orderPlusPrice"].doubleValue();
    entity->orderAllMarketPrice = copy["orderAllMarketPrice"].doubleValue();
    entity->plusAllPrice = copy["plusAllPrice"].doubleValue();
    entity->plusDesc = text("plusDesc");
    entity->plusPrice = float(copy["plusPrice"].doubleValue());
    entity->plusTitle = text("plusTitle");
    entity->plusType = copy["plusType"].intValue();
    entity->productCounts = copy["productCounts"].intValue();
    return entity;
}
