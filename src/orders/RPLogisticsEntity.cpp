#include "orders/RPLogisticsEntity.h"

#include "ui/shared/RecordFields.h"

RPLogisticsEntity RPLogisticsEntity::logEntityWithDic(const platform::Value &dic)
{
    const auto text = [&dic](const char *key) { return recordfields::asSent(dic[QLatin1String(key)]); };
    return {text("context"), text("location"), text("time"), text("message")};
}
