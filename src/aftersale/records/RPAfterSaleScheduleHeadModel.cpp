#include "aftersale/records/RPAfterSaleScheduleHeadModel.h"

void RPAfterSaleScheduleHeadModel::initWithDictionary(const platform::Value &dic)
{
    applyType = dic[QStringLiteral("applyType")];
    detail = dic[QStringLiteral("description")];
    price = float(dic[QStringLiteral("price")].doubleValue());
    reason = dic[QStringLiteral("reason")];
    stepContent = dic[QStringLiteral("stepContent")];
    createTime = dic[QStringLiteral("createTime")];
    applyStatus = dic[QStringLiteral("applyStatus")];
    paybackPrice = float(dic[QStringLiteral("paybackPrice")].doubleValue());
    source = dic[QStringLiteral("source")].intValue() == 0;
}
