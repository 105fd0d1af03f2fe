/*
 * Turns a request's `currentPage` and `number` into a checked Paging, maps it to an index range
 * over a list, and productPage chains the two to answer one page of products. `of` refuses a
 * missing or nonpositive page and a size outside 1 to maxPageSize, and `range` clamps to the list
 * so late pages come out empty.
 */
#include "Paging.h"

#include <algorithm>

std::variant<Paging, StoreReply> Paging::of(const StoreRequest &request)
{
    const std::optional<qint64> page = request.integerParameter(QStringLiteral("currentPage"));
    if (!page || *page < 1) return StoreReply::refusal(1, QStringLiteral("页码无效"));
    const std::optional<qint64> size = request.integerParameter(QStringLiteral("number"), defaultPageSize);
    if (!size || *size < 1 || *size > maxPageSize)
        return StoreReply::refusal(1, QStringLiteral("每页数量应在 1 到 %1 之间").arg(maxPageSize));
    return Paging{*page, *size};
}

std::pair<qint64, qint64> Paging::range(qint64 count) const
{
    // Checked first, which also keeps (page - 1) * size far from overflowing.
    if (page > count) return {0, 0};
    // With count 45 and size 20, page 3 gives [40, 45) and page 10 gives [45, 45).
    return {std::min(count, (page - 1) * size), std::min(count, page * size)};
}

StoreReply Paging::productPage(const StoreRequest &request, const Catalog::Products &products,
                               QJsonObject fields, const QString &key)
{
    const std::variant<Paging, StoreReply> paging = of(request);
    if (const auto *refusal = std::get_if<StoreReply>(&paging)) return *refusal;
    const auto [first, end] = std::get<Paging>(paging).range(qint64(products.size()));
    fields.insert(key, Catalog::listItems(products, first, end, request.origin));
    return StoreReply::success(fields);
}
