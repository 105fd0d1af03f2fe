#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/Value.h"

// One hot shop tag: its text and id. A null value reads as an empty text.
class RPHotShopTagEntity {
public:
    QString tag;
    QString tagId;

    static std::shared_ptr<RPHotShopTagEntity> initRPHotShopTagEntityWithDictionary(
        const platform::Value &dic);
};
