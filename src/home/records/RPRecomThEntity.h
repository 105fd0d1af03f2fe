#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/foundation/Value.h"

#include "ui/shared/records/RPTagDetailProductEntity.h"

// One theme (a curated set of products), from one item of `recomThList` or of `thPriceList`.
class RPRecomThEntity {
public:
    QString imageUrl;
    QString title;
    QString recommend;  // the theme's slogan
    QString themeId;
    std::vector<std::shared_ptr<RPTagDetailProductEntity>> products;  // empty without `productList`
    QString plusPrice;                                                // add-on price of a price-zone theme
    QString plusAddPrice;  // add-on threshold of a price-zone theme

    void initWithDictionary(const platform::Value &dic);
};
