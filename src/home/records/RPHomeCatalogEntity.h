#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// One tile of the home feed's catalog strip, from one item of `catalogList`.
class RPHomeCatalogEntity {
public:
    QString catalogId;  // handed to the catalog product list as its id
    QString catalogName;
    QString imageUrl;
    qint64 isDeleted = 0;  // the feed keeps only catalogs whose value is 0

    void initWithDictionary(const platform::Value &dic);
};
