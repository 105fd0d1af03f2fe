#pragma once

#include <QString>
#include <QtGlobal>

#include "net/RPRequest.h"

// The home screens' calls to the store: each owns its path, host and body; `done` gets the reply or
// the refusal.
class HomeCalls {
public:
    using Done = RPRequest::CallBack;

    // The page of a theme: with its header picture, or a price zone with its add-on prices.
    struct Theme {
        QString themeId;
        bool isHeadView = true;
        QString plusPrice;
        QString plusAddPrice;
    };

    HomeCalls() = delete;

    // The home feed's banners, tags, activities and rows, for the shopper and the device.
    static void homeInfo(Done done);
    // Page `page` (from 1) of the products recommended to the shopper, 20 a page.
    static void recommendedProducts(qint64 page, Done done);
    // The flash sale the home feed counts down to.
    static void flashProducts(Done done);
    // The flash-sale page's products.
    static void freshSale(Done done);
    // Page `page` (from 1) of the products for the interest tags stored under `SELECTE_TAGS`, 20 a page.
    static void interestProducts(qint64 page, Done done);
    // Every interest tag.
    static void tags(Done done);
    // Page `page` (from 1) of a theme's products, 20 a page.
    static void themeProducts(const Theme &theme, qint64 page, Done done);
};
