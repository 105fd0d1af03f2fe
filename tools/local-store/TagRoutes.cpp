/*
 * Serves the tag endpoints from the catalog. One returns every tag, each rendered with the
 * request's origin. Two others return paged products of one tag or of any of several tags.
 * Paging::productPage does the paging and reads its settings from the same request.
 */
#include "TagRoutes.h"

#include <QJsonArray>

#include "Catalog.h"
#include "Paging.h"
#include "RouteTable.h"

TagRoutes::TagRoutes(const Catalog &catalog) : m_catalog(catalog) {}

void TagRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("GET"), QStringLiteral("/tag/list"),
               [this](const StoreRequest &request) { return tagList(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/tag/product/tagid"),
               [this](const StoreRequest &request) { return tagProducts(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/index/product/p"),
               [this](const StoreRequest &request) { return chosenTagsProducts(request); });
}

StoreReply TagRoutes::tagList(const StoreRequest &request) const
{
    // Deleted tags are sent too, marked: the choosers leave them out.
    QJsonArray tags;
    for (const Catalog::Tag &tag : m_catalog.tags()) tags.append(m_catalog.tagItem(tag, request.origin));
    return StoreReply::success({{QStringLiteral("result"), tags}});
}

StoreReply TagRoutes::tagProducts(const StoreRequest &request) const
{
    const QString tagId = request.textParameter(QStringLiteral("tagId"));
    // The tag is checked first because the next line dereferences productsOf without a test.
    if (!m_catalog.tag(tagId)) return StoreReply::refusal(1, QStringLiteral("没有这个标签"));
    return Paging::productPage(request, *m_catalog.productsOf(tagId));
}

StoreReply TagRoutes::chosenTagsProducts(const StoreRequest &request) const
{
    const QJsonValue list = request.parameter(QStringLiteral("tagIdList"));
    // A missing tagIdList is taken as an empty list; any other non-array value, such as "3", is
    // refused.
    if (!list.isArray() && !list.isUndefined()) return StoreReply::refusal(1, QStringLiteral("标签列表无效"));
    QStringList tagIds;
    // Each entry goes through StoreRequest::textOf before lookup, and an empty list is passed on
    // unchanged.
    for (const QJsonValue &tagId : list.toArray()) tagIds.append(StoreRequest::textOf(tagId));
    return Paging::productPage(request, m_catalog.productsWithAnyTag(tagIds));
}
