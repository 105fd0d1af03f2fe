#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// One row of the product's parameter table: a name, and the value followed by its unit.
class RPProductDetailParamEntity {
public:
    QString paramName;
    QString paramValue;

    void initWithDictionary(const platform::Value &dic);
};
