#pragma once

#include <QJsonObject>
#include <QString>
#include <QtGlobal>

#include <utility>
#include <variant>

#include "Catalog.h"
#include "StoreReply.h"
#include "StoreRequest.h"

// The page a list call asks for: `currentPage` from 1 and `number` items a page, each sent as a
// number or as digits in a text.
struct Paging {
    static constexpr qint64 defaultPageSize = 20;
    static constexpr qint64 maxPageSize = 100;

    qint64 page = 1;
    qint64 size = defaultPageSize;

    // What `request` asks for (without `number`, pages of 20), or the refusal that says what is wrong
    // with it.
    static std::variant<Paging, StoreReply> of(const StoreRequest &request);
    // The items [first, end) of a list of `count` that the page covers; empty past the end.
    std::pair<qint64, qint64> range(qint64 count) const;

    // The page of `products` that `request` asks for, under `key` beside `fields`; or the refusal of a
    // page that cannot be.
    static StoreReply productPage(const StoreRequest &request, const Catalog::Products &products,
                                  QJsonObject fields = {}, const QString &key = QStringLiteral("result"));
};
