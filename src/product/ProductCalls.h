#pragma once

#include <QString>
#include <QtGlobal>

#include "net/RPRequest.h"

// The product screens' own calls to the store: each owns its path, host and body; `done` gets the reply
// or the refusal. What the SKU sheet puts into the cart and the store's clock are PurchaseCalls'.
class ProductCalls {
public:
    using Done = RPRequest::CallBack;

    static constexpr qint64 kReviewPageSize = 20;

    ProductCalls() = delete;

    // The product `productId` as the shopper and the device see it.
    static void detail(const QString &productId, Done done);
    // The product's sku choices; `isSku` as the product's detail gave it.
    static void skus(const QString &productId, const QString &isSku, Done done);
    // The stock, price and picture of the product's sku `skuProps`.
    static void skuStock(const QString &productId, const QString &skuProps, Done done);
    // Praises the product, or withdraws the praise (`cancel`).
    static void praise(const QString &productId, bool cancel, Done done);
    // Page `page` (from 1) of the product's reviews, kReviewPageSize a page.
    static void reviews(const QString &productId, qint64 page, Done done);
};
