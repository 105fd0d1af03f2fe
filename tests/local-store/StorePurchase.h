#pragma once

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include "local-store/StoreClient.h"

// A new unpaid order of one piece of `productId` (a SKU that has stock), made through the store's
// order path as the checkout makes it, for the shopper of `token`; its id as text.
inline QString buyOnePiece(StoreClient &client, const QString &token, const QString &userId, qint64 productId)
{
    QString skuProps;
    for (const QJsonValue &sku : client.post("/order/sku", {{"productId", productId}})["skuList"].toArray()) {
        if (sku.toObject()["buyMax"].toInt() > 0) skuProps = sku.toObject()["skuProps"].toString();
    }
    const QJsonObject made = client.postLines("/order/add/v3", {QJsonObject{{"token", token},
                                                                            {"userId", userId},
                                                                            {"productId", productId},
                                                                            {"skuProps", skuProps},
                                                                            {"count", "1"},
                                                                            {"isFlash", "0"},
                                                                            {"addressId", "1"},
                                                                            {"deviceId", "111"},
                                                                            {"description", ""}}});
    EXPECT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();
    return idText(made["orderId"]);
}
