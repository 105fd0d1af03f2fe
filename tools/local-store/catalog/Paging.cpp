/*
 * Cuts the page a request asks for out of a product list and returns it beside the given fields,
 * or returns the refusal from PageRequest.
 */
#include "catalog/Paging.h"

#include <algorithm>

#include "server/PageRequest.h"

StoreReply Paging::productPage(const StoreRequest &request, const Catalog::Products &products,
                               QJsonObject fields, const QString &key)
{
    StoreReply refusal;
    const std::optional<PageRequest> page = PageRequest::read(request, &refusal);
    if (!page) return refusal;
    const qint64 count = qint64(products.size());
    // Both ends are clamped to the list size, so a page past the end gives an empty list.
    const qint64 first = std::min(count, page->offset);
    fields.insert(key,
                  Catalog::listItems(products, first, std::min(count, first + page->size), request.origin));
    return StoreReply::success(fields);
}
