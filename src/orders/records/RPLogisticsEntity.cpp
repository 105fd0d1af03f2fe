#include "orders/records/RPLogisticsEntity.h"

#include "ui/shared/records/RecordFields.h"

using recordfields::asSent;

// Fills the record in member order from context, location, time and message, each as sent.
RPLogisticsEntity RPLogisticsEntity::logEntityWithDic(const platform::Value &dic)
{
    return {asSent(dic, "context"), asSent(dic, "location"), asSent(dic, "time"), asSent(dic, "message")};
}
