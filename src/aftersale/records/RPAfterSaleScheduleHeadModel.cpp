/*
 * Reads the progress page's head case. Both amounts go through `recordfields::amount`, and
 * `source` becomes a flag.
 */
#include "aftersale/records/RPAfterSaleScheduleHeadModel.h"

#include "ui/shared/records/RecordFields.h"

void RPAfterSaleScheduleHeadModel::initWithDictionary(const platform::Value &dic)
{
    applyType = dic[QStringLiteral("applyType")];
    detail = dic[QStringLiteral("description")];
    price = recordfields::amount(dic[QStringLiteral("price")]);
    reason = dic[QStringLiteral("reason")];
    stepContent = dic[QStringLiteral("stepContent")];
    createTime = dic[QStringLiteral("createTime")];
    applyStatus = dic[QStringLiteral("applyStatus")];
    paybackPrice = recordfields::amount(dic[QStringLiteral("paybackPrice")]);
    // The flag is true only for a `source` of 0. For example, 1 gives false.
    source = dic[QStringLiteral("source")].intValue() == 0;
}
