/*
 * Turns one finished case from the reply into the result page's fields. The keys are copied as
 * they came, except the refund amount, which goes through `recordfields::amount`. `kindText` maps
 * the case's kind to its label.
 */
#include "aftersale/records/RPAfterSaleFinishModel.h"

#include "ui/shared/records/RecordFields.h"

void RPAfterSaleFinishModel::initWithDictionary(const platform::Value &dic)
{
    createTime = dic[QStringLiteral("createTime")];
    applyStatus = dic[QStringLiteral("applyStatus")];
    applyType = dic[QStringLiteral("applyType")];
    // The reply's `description` is kept under `detail`.
    detail = dic[QStringLiteral("description")];
    finishTime = dic[QStringLiteral("finishTime")];
    imageUrl = dic[QStringLiteral("imageUrl")];
    title = dic[QStringLiteral("title")];
    stepName = dic[QStringLiteral("stepName")];
    skuDesc = dic[QStringLiteral("skuDesc")];
    applySn = dic[QStringLiteral("applySn")];
    reason = dic[QStringLiteral("reason")];
    stepContent = dic[QStringLiteral("stepContent")];
    paybackPrice = recordfields::amount(dic[QStringLiteral("paybackPrice")]);
}

QString RPAfterSaleFinishModel::kindText() const
{
    // For example, applyType 2, or any other value besides 0 and 1, gives "换货".
    switch (applyType.intValue()) {
        case 0:
            return QStringLiteral("退款退货");
        case 1:
            return QStringLiteral("退款");
        default:
            return QStringLiteral("换货");
    }
}
