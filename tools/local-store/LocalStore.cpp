#include "LocalStore.h"

#include <QCoreApplication>
#include <QDir>

#include "AppServiceRoutes.h"
#include "Catalog.h"
#include "HomeFeed.h"
#include "HomeFeedRoutes.h"
#include "MediaRoutes.h"
#include "PaymentRoutes.h"
#include "PictureShop.h"
#include "RouteTable.h"
#include "StoreServer.h"

// Declared in the order they depend on each other, so they are destroyed the other way round.
struct LocalStore::Parts {
    Parts(Catalog catalogData, HomeFeed feedData, QHash<QString, QByteArray> pages)
        : catalog(std::move(catalogData)),
          feed(std::move(feedData)),
          media(pictures, std::move(pages)),
          homeFeed(catalog, feed),
          server(routes)
    {
    }

    Catalog catalog;
    HomeFeed feed;
    PictureShop pictures;
    MediaRoutes media;
    HomeFeedRoutes homeFeed;
    AppServiceRoutes appService;
    PaymentRoutes payments;
    RouteTable routes;
    StoreServer server;
};

LocalStore::LocalStore() = default;
LocalStore::~LocalStore() = default;

std::unique_ptr<LocalStore> LocalStore::create(const QString &dataDir, QString *error)
{
    const QDir dir(dataDir);
    std::optional<Catalog> catalog = Catalog::load(dir.filePath(QStringLiteral("catalog.json")), error);
    if (!catalog) return nullptr;
    std::optional<HomeFeed> feed = HomeFeed::load(dir.filePath(QStringLiteral("home.json")), *catalog, error);
    if (!feed) return nullptr;

    std::unique_ptr<LocalStore> store(new LocalStore);
    store->d = std::make_unique<Parts>(std::move(*catalog), std::move(*feed),
                                       MediaRoutes::readPages(dir.filePath(QStringLiteral("pages"))));
    Parts &parts = *store->d;
    for (const QString &page : parts.feed.pageNames()) {
        if (!parts.media.hasPage(page)) {
            *error = QStringLiteral("%1: home.json opens the page \"%2\", which is not there")
                         .arg(dir.filePath(QStringLiteral("pages")), page);
            return nullptr;
        }
    }
    parts.catalog.addPictures(parts.pictures);
    parts.feed.addPictures(parts.pictures);
    parts.media.addTo(parts.routes);
    parts.homeFeed.addTo(parts.routes);
    parts.appService.addTo(parts.routes);
    parts.payments.addTo(parts.routes);
    return store;
}

quint16 LocalStore::listen(quint16 port) { return d->server.listenOnLoopback(port); }

quint16 LocalStore::port() const { return d->server.port(); }

QString LocalStore::origin() const { return d->server.origin(); }

void LocalStore::restartFlashSale(qint64 seconds) { d->homeFeed.restartFlashSale(seconds); }

void LocalStore::setNow(std::function<qint64()> now) { d->homeFeed.setNow(std::move(now)); }

QString LocalStore::shippedDataFolder()
{
    const QString chosen = qEnvironmentVariable("RUVA_STORE_DATA");
    if (!chosen.isEmpty()) return QDir::cleanPath(chosen);
    // Relative to the program, so that nothing about the building machine is compiled in.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/ruva/local-store"));
}

QString LocalStore::storePathsHelp()
{
    return QStringLiteral(
               "Store-only paths (not part of the services the client calls):\n"
               "  POST /_store/flash/restart   Starts the flash sale again. Body (optional): {\"seconds\": "
               "N},\n"
               "                               the sale ending N seconds from now (0 to %1; 0 ends it at\n"
               "                               once); without it the length from home.json. After a sale\n"
               "                               and a short break the next starts with that length.\n"
               "  POST /_store/version         The version the app store publishes and the server's "
               "verdict:\n"
               "                               {\"version\": \"2.4.0\", \"verdict\": 0|1|2} (1 forced, 2\n"
               "                               optional update); at start %2 and 0.\n"
               "  POST /_store/pay             The payment stand-in's report of a payment (it records it).\n"
               "  POST /_store/pay/outcome     {\"result\": \"success\"|\"cancel\"|\"fail\"} decides the "
               "payments\n"
               "                               to come, whatever the shopper chose; \"\" lets the choice "
               "stand.\n"
               "  GET  /_store/payments        The payments recorded.\n"
               "Files:\n"
               "  GET  /images/<name>.png|.jpg Pictures drawn on demand; every picture address points here.\n"
               "  GET  /pages/<name>.html      The web pages of data/pages that banners and activities "
               "open.\n")
        .arg(HomeFeedRoutes::maxFlashSeconds)
        .arg(QLatin1String(AppServiceRoutes::defaultPublishedVersion));
}
