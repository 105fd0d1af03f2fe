/*
 * Holds routes in the order they were added, and for each request first refuses a store-only path
 * without an accepted staff key, then any text over the length limit. It then scans every route,
 * picking the matching one with the highest rank. The 405 and 404 answers come only when no route
 * of the request's method matched.
 */
#include "server/RouteTable.h"

#include <limits>

namespace {

const QString kStoreOnly = QStringLiteral("/_store");

}  // namespace

void RouteTable::add(const QString &method, const QString &path, Handler handler)
{
    m_routes.push_back({method, path, false, std::move(handler)});
}

void RouteTable::addMayRunAgain(const QString &method, const QString &path, Handler handler)
{
    add(method, path, std::move(handler));
}

void RouteTable::addFolder(const QString &method, const QString &folder, Handler handler)
{
    m_routes.push_back({method, folder, true, std::move(handler)});
}

std::optional<StoreReply> RouteTable::staffRefusal(const StoreRequest &request) const
{
    if (!request.path.startsWith(kStoreOnly)) return std::nullopt;
    // With no check set, every store-only request is refused; the key compared is the request's
    // X-Store-Key value.
    if (m_isStaff && m_isStaff(request.staffKey)) return std::nullopt;
    return StoreReply::refusal(403, QStringLiteral("只有店员可以使用这个接口"), 403);
}

StoreReply RouteTable::dispatch(const StoreRequest &request) const
{
    if (std::optional<StoreReply> refusal = staffRefusal(request)) return *refusal;
    // Checked before routing, so an unknown path with an overlong text gets 400, not 404.
    if (request.longestText() > StoreRequest::kMaxTextLength)
        return StoreReply::refusal(400, QStringLiteral("请求中的文字过长"), 400);
    bool pathKnown = false;
    const Route *chosen = nullptr;
    // A folder inside another answers for what lies in it, and a path of its own before either.
    const auto rank = [](const Route &route) {
        // Example: folders "/img/" and "/img/goods/" both match "/img/goods/a.png"; ranks 5 and 11
        // pick the inner one, and an exact path beats any folder.
        return route.folder ? route.path.size() : std::numeric_limits<qsizetype>::max();
    };
    for (const Route &route : m_routes) {
        // A folder matches by prefix, so the folder itself and every path under it match.
        const bool matches = route.folder ? request.path.startsWith(route.path) : request.path == route.path;
        if (!matches) continue;
        pathKnown = true;
        if (route.method != request.method) continue;
        // Strictly greater, so between equal ranks the route added first is kept.
        if (!chosen || rank(route) > rank(*chosen)) chosen = &route;
    }
    if (chosen) return chosen->handler(request);
    // Some route matched the path but none matched the method.
    if (pathKnown)
        return StoreReply::refusal(
            405, QStringLiteral("接口不支持 %1 请求：%2").arg(request.method, request.path), 405);
    return StoreReply::unknownPath(request.path);
}
