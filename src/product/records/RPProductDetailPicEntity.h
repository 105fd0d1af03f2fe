#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// One picture of the product's carousel.
class RPProductDetailPicEntity {
public:
    QString imageUrl;
    QString isDeleted;  // the screen keeps only pictures whose flag is "0"

    void initWithDictionary(const platform::Value &dic);
};
