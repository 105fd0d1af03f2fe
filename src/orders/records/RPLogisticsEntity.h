#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// One step of a parcel's trace: what happened, where, when (a display text the store makes) and a
// note. A JSON null or a missing key leaves a field empty.
class RPLogisticsEntity {
public:
    static RPLogisticsEntity logEntityWithDic(const platform::Value &dic);

    QString context;
    QString location;
    QString time;
    QString message;
};
