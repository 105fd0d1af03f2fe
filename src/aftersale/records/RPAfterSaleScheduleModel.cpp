/*
 * Copies one step of a case's progress from the reply, key by key.
 */
#include "aftersale/records/RPAfterSaleScheduleModel.h"

void RPAfterSaleScheduleModel::initWithDictionary(const platform::Value &dic)
{
    userStepName = dic[QStringLiteral("userStepName")];
    userStepContent = dic[QStringLiteral("userStepContent")];
    source = dic[QStringLiteral("source")];
    createTime = dic[QStringLiteral("createTime")];
}
