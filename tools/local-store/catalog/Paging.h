#pragma once

#include <QJsonObject>
#include <QString>

#include "catalog/Catalog.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"

// The page of a product list that a list call asks for (see PageRequest).
struct Paging {
    // The page of `products` that `request` asks for, under `key` beside `fields`; or the refusal of a
    // page that cannot be.
    static StoreReply productPage(const StoreRequest &request, const Catalog::Products &products,
                                  QJsonObject fields = {}, const QString &key = QStringLiteral("result"));
};
