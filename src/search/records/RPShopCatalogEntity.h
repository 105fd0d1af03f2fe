#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/Value.h"

// One catalog of either level of the search page's menus. A null value in the reply reads as an empty
// text.
class RPShopCatalogEntity {
public:
    QString catalogId;
    QString catalogName;
    QString imageUrl;
    QString imageUrlBig;
    qint64 isDeleted = 0;
    QString offset;
    QString orderby;
    QString pid;  // the first-level catalog of a second-level one
    // Whether its menu row is the one selected; not from the reply.
    bool selBool = false;

    static std::shared_ptr<RPShopCatalogEntity> initWithDid(const platform::Value &did);
};
