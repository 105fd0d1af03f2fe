/*
 * Registers three catalog calls on the RouteTable; each handler turns Catalog lookups into
 * StoreReply JSON. The handlers capture this, so the CatalogRoutes object must live as long as the
 * route table uses them.
 */
#include "catalog/CatalogRoutes.h"

#include <QJsonArray>

#include "catalog/Catalog.h"
#include "catalog/Paging.h"
#include "server/RouteTable.h"

namespace {

// Deleted catalogs are left out of both menus here, unlike Catalog::categoryTiles.
QJsonArray catalogItems(const std::vector<Catalog::Category> &categories, const QString &origin)
{
    QJsonArray items;
    for (const Catalog::Category &category : categories)
        if (!category.isDeleted) items.append(Catalog::catalogItem(category, origin));
    return items;
}

}  // namespace

CatalogRoutes::CatalogRoutes(const Catalog &catalog) : m_catalog(catalog) {}

void CatalogRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("GET"), QStringLiteral("/catalog1"),
               [this](const StoreRequest &request) { return firstLevel(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/catalog2"),
               [this](const StoreRequest &request) { return secondLevel(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/catalog/product"),
               [this](const StoreRequest &request) { return products(request); });
}

StoreReply CatalogRoutes::firstLevel(const StoreRequest &request) const
{
    return StoreReply::success(
        {{QStringLiteral("result"), catalogItems(m_catalog.categories(), request.origin)}});
}

StoreReply CatalogRoutes::secondLevel(const StoreRequest &request) const
{
    const QString pid = request.textParameter(QStringLiteral("pid"));
    // A missing or empty pid is refused with code 1, while an unknown pid gives success with an
    // empty list.
    if (pid.isEmpty()) return StoreReply::refusal(1, QStringLiteral("缺少分类编号"));
    return StoreReply::success(
        {{QStringLiteral("result"), catalogItems(m_catalog.children(pid), request.origin)}});
}

StoreReply CatalogRoutes::products(const StoreRequest &request) const
{
    const QString pid = request.textParameter(QStringLiteral("pid"));
    // The same id may name a catalog of either level or a tag.
    const std::optional<Catalog::Products> products = m_catalog.productsOf(pid);
    if (!products) return StoreReply::refusal(1, QStringLiteral("没有这个分类"));
    // Dereferencing the header is sound here: productsOf just found the id, and listHeader
    // resolves ids the same way, catalogs first and then tags.
    return Paging::productPage(request, *products, *m_catalog.listHeader(pid, request.origin));
}
