/*
 * Answers the search calls from the catalogue: a paged keyword search and the list of hot-search
 * words.
 */
#include "home-feed/SearchRoutes.h"

#include <QJsonArray>

#include "catalog/Catalog.h"
#include "catalog/Paging.h"
#include "server/RouteTable.h"

SearchRoutes::SearchRoutes(const Catalog &catalog) : m_catalog(catalog) {}

void SearchRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/product/search"),
               [this](const StoreRequest &request) { return search(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/product/search/tag"),
               [this](const StoreRequest &request) { return hotSearch(request); });
}

StoreReply SearchRoutes::search(const StoreRequest &request) const
{
    const QString keyword = request.parameter(QStringLiteral("title")).toString();
    // A blank or whitespace-only keyword is refused; any other is handed to the catalogue
    // untrimmed.
    if (keyword.trimmed().isEmpty()) return StoreReply::refusal(1, QStringLiteral("请输入搜索关键词"));
    return Paging::productPage(request, m_catalog.search(keyword));
}

StoreReply SearchRoutes::hotSearch(const StoreRequest &) const
{
    QJsonArray words;
    // Each word becomes an object with a single tag field, in the order the catalogue gives them.
    for (const QString &word : m_catalog.hotSearch())
        words.append(QJsonObject{{QStringLiteral("tag"), word}});
    return StoreReply::success({{QStringLiteral("result"), words}});
}
