/*
 * Copies one after-sale list entry from the reply's object, key by key, with no conversion.
 */
#include "aftersale/records/RPAfterSaleListModel.h"

void RPAfterSaleListModel::initWithDictionary(const platform::Value &dic)
{
    createTime = dic[QStringLiteral("createTime")];
    title = dic[QStringLiteral("title")];
    stepName = dic[QStringLiteral("stepName")];
    mobilephone = dic[QStringLiteral("mobilephone")];
    applySn = dic[QStringLiteral("applySn")];
    imageUrl = dic[QStringLiteral("imageUrl")];
    isFinish = dic[QStringLiteral("isFinish")];
    skuDesc = dic[QStringLiteral("skuDesc")];
    // The case's `id` is kept as `applyId`, which the list passes on when opening the case.
    applyId = dic[QStringLiteral("id")];
    orderId = dic[QStringLiteral("orderId")];
}
