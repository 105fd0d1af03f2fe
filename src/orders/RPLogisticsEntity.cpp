/*
 * Builds a logistics entry from a server value, taking its context, location, time and message
 * fields in that order.
 */
#include "orders/RPLogisticsEntity.h"

#include "ui/shared/RecordFields.h"

using recordfields::asSent;

RPLogisticsEntity RPLogisticsEntity::logEntityWithDic(const platform::Value &dic)
{
    return {asSent(dic, "context"), asSent(dic, "location"), asSent(dic, "time"), asSent(dic, "message")};
}
