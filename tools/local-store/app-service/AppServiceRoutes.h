#pragma once

#include <QString>

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class RouteTable;

// What the client asks about itself at launch: the server's version verdict (/ios/version: 0 none,
// 1 forced update, 2 optional update), the app store's look-up of the published version (/lookup, the
// look-up service's answer shape), and the promotion call (/ad2). The store-only
// /_store/version sets the published version and the verdict.
class AppServiceRoutes {
public:
    // The client's own version, so no update is offered until someone asks for one.
    static constexpr const char *defaultPublishedVersion = "2.3.0";

    void addTo(RouteTable &routes);

private:
    StoreReply verdict() const;
    StoreReply lookup() const;
    StoreReply promotion(const StoreRequest &request) const;
    StoreReply changeVersion(const StoreRequest &request);

    QString m_published = QLatin1String(defaultPublishedVersion);
    qint64 m_verdict = 0;
};
