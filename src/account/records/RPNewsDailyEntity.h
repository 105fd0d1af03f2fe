#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/Value.h"

// One liked report, from an item of /praiseNews. A null value reads "返回是NULL"; `type` 1 is a report
// made of products, anything else (a null or missing type too) a report article.
class RPNewsDailyEntity {
public:
    static std::shared_ptr<RPNewsDailyEntity> newsDailyEntityWithDic(const platform::Value &dic);

    QString imageUrl;
    QString title;
    QString dailyId;
    qint64 type = 0;
    // Set once a row has faded this report's picture in.
    bool haveAnimation = false;
};
