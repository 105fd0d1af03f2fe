#pragma once

#include <QString>
#include <QtGlobal>

#include "net/RPRequest.h"

// The product screens' calls to the store: each owns its path, host and body; `done` gets the reply or
// the refusal.
class ProductCalls {
public:
    using Done = RPRequest::CallBack;

    static constexpr qint64 kReviewPageSize = 20;

    // One product line put into the cart as the shopper chose it. A null text is left out of the line.
    struct CartLine {
        QString productId;
        QString imageUrl;
        QString title;
        QString marketPrice;
        QString skuDesc;  // always sent
        QString skuProps;
        QString count;
        QString postPrice;
        QString vendorId;
        QString isBackapp;
        bool isFlash = false;
    };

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
    // Puts `line` into the shopper's (or the device's) cart.
    static void addToCart(const CartLine &line, Done done);
};
