/*
 * Asks the store's lookup service for this client's published version. It sends a POST to the
 * lookup path with the app's store id in the query. The reply's first `results` entry supplies the
 * version.
 */
#include "net/AppStoreLookup.h"

#include <QUrl>

#include "platform/foundation/Value.h"
#include "platform/http/HttpClient.h"
#include "platform/services/Settings.h"

void AppStoreLookup::publishedVersion(std::function<void(std::optional<QString> version)> done)
{
    const platform::Settings &settings = platform::Settings::current();
    platform::HttpRequest lookup;
    lookup.method = platform::HttpRequest::Method::Post;
    QUrl url(settings.hosts.storeLookup + QStringLiteral("/lookup"));
    // Percent-encoding stops a store id containing reserved characters from breaking the query.
    url.setQuery(QStringLiteral("id=") +
                 QString::fromLatin1(QUrl::toPercentEncoding(settings.store.appStoreId)));
    lookup.url = url;
    lookup.timeoutSeconds = 15;
    platform::HttpClient().send(lookup, [done = std::move(done)](const platform::HttpResult &answer) {
        const platform::Value published =
            answer.json[QStringLiteral("results")].at(0)[QStringLiteral("version")];
        // The version is read first and judged only afterwards. A failed answer, or a version that
        // is not text, gives nothing.
        if (!answer.ok() || !published.isString()) {
            done(std::nullopt);
            return;
        }
        done(published.text());
    });
}
