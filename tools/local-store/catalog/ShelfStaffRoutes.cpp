/*
 * Gives the store's staff one route that takes a catalog product off the shelf or puts it back. It
 * checks the request's productId and onSale before handing the change to Shelf::setOnSale, which
 * writes it to the state.
 */
#include "catalog/ShelfStaffRoutes.h"

#include <optional>

#include "catalog/Shelf.h"
#include "server/RouteTable.h"

ShelfStaffRoutes::ShelfStaffRoutes(Shelf &shelf) : m_shelf(shelf) {}

void ShelfStaffRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/_store/goods/shelf"),
               [this](const StoreRequest &request) { return setShelf(request); });
}

QString ShelfStaffRoutes::help()
{
    return QStringLiteral(
        "  POST /_store/goods/shelf     {\"productId\": N, \"onSale\": false|true} takes a product off the\n"
        "                               shelf or puts it back: off it, orders refuse it and its cart\n"
        "                               lines turn invalid.\n");
}

StoreReply ShelfStaffRoutes::setShelf(const StoreRequest &request)
{
    const std::optional<qint64> productId = request.integerParameter(QStringLiteral("productId"));
    // catalogProduct is checked rather than product, so a product that is already off the shelf
    // can still be found and put back. A missing id and an id the catalog lacks get the same
    // refusal.
    if (!productId || !m_shelf.catalogProduct(*productId))
        return StoreReply::refusal(1, QStringLiteral("商品不存在"));
    const QJsonValue onSale = request.parameter(QStringLiteral("onSale"));
    // Only a JSON boolean passes; a string such as "true", or a number, is refused before anything
    // is written.
    if (!onSale.isBool()) return StoreReply::refusal(1, QStringLiteral("onSale 应为 true 或 false"));
    m_shelf.setOnSale(*productId, onSale.toBool());
    return StoreReply::success();
}
