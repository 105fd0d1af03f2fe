/*
 * Keeps routes in the order they were added and hands each request to the first one whose method
 * and path match. A folder route matches any path that starts with its prefix. A path that is
 * matched only under other methods gets a 405 refusal, and any other path gets the unknown-path
 * reply.
 */
#include "RouteTable.h"

void RouteTable::add(const QString &method, const QString &path, Handler handler)
{
    m_routes.push_back({method, path, false, std::move(handler)});
}

void RouteTable::addFolder(const QString &method, const QString &folder, Handler handler)
{
    m_routes.push_back({method, folder, true, std::move(handler)});
}

StoreReply RouteTable::dispatch(const StoreRequest &request) const
{
    bool pathKnown = false;
    for (const Route &route : m_routes) {
        // The first match wins, so a folder route added earlier shadows a later exact route under
        // its prefix.
        const bool matches = route.folder ? request.path.startsWith(route.path) : request.path == route.path;
        if (!matches) continue;
        if (route.method == request.method) return route.handler(request);
        pathKnown = true;
    }
    if (pathKnown)
        return StoreReply::refusal(
            405, QStringLiteral("接口不支持 %1 请求：%2").arg(request.method, request.path), 405);
    return StoreReply::unknownPath(request.path);
}
