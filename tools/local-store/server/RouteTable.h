#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

// The one table from (method, path) to the code that answers it. Each area's ...Routes classes add
// its paths here in their addTo, one `add` each, the handler a lambda that calls the class's own
// function for the call:
//
//   routes.add(QStringLiteral("POST"), QStringLiteral("/order/detail"),
//              [this](const StoreRequest &request) { return detail(request); });
class RouteTable {
public:
    using Handler = std::function<StoreReply(const StoreRequest &)>;

    void add(const QString &method, const QString &path, Handler handler);
    // The same for a call whose work may stop where it asks for slow work and run again from the start
    // (SlowWork: a password hash, a picture to decode, a cart made outside the state). Its handler
    // changes nothing but the state database before it asks, and relies on nothing an earlier run left
    // in memory but what SlowWork keeps for it.
    void addMayRunAgain(const QString &method, const QString &path, Handler handler);
    // Every path under `folder` (which ends in "/", or in the start of the names it holds), for files
    // named in the path such as pictures. A path added on its own, or a folder inside this one, answers
    // for what it names.
    void addFolder(const QString &method, const QString &folder, Handler handler);

    // Whether a request's X-Store-Key is the staff's; the composition knows the key and how to compare
    // it without telling it away.
    using StaffCheck = std::function<bool(const QByteArray &key)>;
    // The store-only paths (under /_store/) answer only a request whose key `isStaff` accepts; none does
    // before one is set.
    void setStaffCheck(StaffCheck isStaff) { m_isStaff = std::move(isStaff); }

    // The matching route's answer; a JSON refusal with HTTP 404 for an unknown path and 405 for a
    // known path asked with another method, 403 for a store-only path without the staff key and 400 for
    // a call with a text longer than any field takes.
    StoreReply dispatch(const StoreRequest &request) const;

private:
    // The refusal of a store-only path asked without the staff key, known path or not.
    std::optional<StoreReply> staffRefusal(const StoreRequest &request) const;

    struct Route {
        QString method;
        QString path;
        bool folder = false;
        Handler handler;
    };
    std::vector<Route> m_routes;
    StaffCheck m_isStaff;
};
