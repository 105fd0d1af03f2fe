/*
 * Builds the local store server from a data folder and a state folder, and answers its calls.
 * create() loads the shipped catalog, home feed and reports, opens the state database, brings its
 * schema up to date, and reads or makes the keys. It then builds Parts, where each area is handed
 * the areas it needs; it checks every page the feed opens, makes tables and seeds a new state,
 * registers pictures and adds every route. Each call then runs through answer() under one fair
 * lock and one database transaction, and restartFlashSale and setNow take the same lock.
 */
#include "LocalStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <mutex>

#include "accounts/AccountRoutes.h"
#include "accounts/Accounts.h"
#include "accounts/OutsideLoginProvider.h"
#include "accounts/OutsideLoginRoutes.h"
#include "accounts/Sessions.h"
#include "accounts/SmsCodes.h"
#include "accounts/SmsRoutes.h"
#include "after-sale/AfterSaleCases.h"
#include "after-sale/AfterSaleRoutes.h"
#include "after-sale/AfterSaleStaffRoutes.h"
#include "app-service/AppServiceRoutes.h"
#include "carts/CartRoutes.h"
#include "carts/Carts.h"
#include "catalog/Catalog.h"
#include "catalog/CatalogRoutes.h"
#include "catalog/Likes.h"
#include "catalog/Offers.h"
#include "catalog/ProductFacts.h"
#include "catalog/ProductLikes.h"
#include "catalog/ProductRoutes.h"
#include "catalog/Reviews.h"
#include "catalog/Shelf.h"
#include "catalog/ShelfStaffRoutes.h"
#include "catalog/Stock.h"
#include "daily-reports/ReportRoutes.h"
#include "daily-reports/Reports.h"
#include "home-feed/HomeFeed.h"
#include "home-feed/HomeFeedRoutes.h"
#include "home-feed/SearchRoutes.h"
#include "home-feed/TagRoutes.h"
#include "home-feed/ThemeRoutes.h"
#include "media/MediaRoutes.h"
#include "media/PictureShop.h"
#include "media/UploadedPicture.h"
#include "media/Uploads.h"
#include "ordering/CheckoutRoutes.h"
#include "ordering/OrderRecords.h"
#include "ordering/OrderRoutes.h"
#include "ordering/OrderStaffRoutes.h"
#include "ordering/Orders.h"
#include "ordering/ReviewRoutes.h"
#include "payments/PaymentRoutes.h"
#include "person-centre/AddressBook.h"
#include "person-centre/AddressRoutes.h"
#include "person-centre/LikeRoutes.h"
#include "person-centre/NoticeBoard.h"
#include "person-centre/NoticeRoutes.h"
#include "person-centre/PersonCentreRoutes.h"
#include "person-centre/ProfileRoutes.h"
#include "person-centre/UploadRoutes.h"
#include "server/FairMutex.h"
#include "server/RouteTable.h"
#include "server/SlowWork.h"
#include "server/StoreServer.h"
#include "state/ClockRoutes.h"
#include "state/RateLimits.h"
#include "state/StateDatabase.h"
#include "state/StateSchema.h"
#include "state/StoreClock.h"
#include "state/StoreSettings.h"

namespace {

// The help pages host serves the after-sale rules at this address; the page is one of data/pages.
const QString kAfterSaleRulesPath = QStringLiteral("/pro/BBWebLive/index.html");
// The page's name without .html; create() refuses to start when data/pages lacks it.
const QString kAfterSaleRulesPage = QStringLiteral("aftersale-rules");

// The largest call the client makes is an after-sale claim with all its photos; the parts' own headers
// and the form's text fields take far less than the room left beside them.
constexpr qint64 kFormRoom = 1024 * 1024;
// Checked at compile time: the photos of one review or after-sale call, whichever allows more,
// must fit the pictures lane of a single caller.
static_assert(size_t(std::max(AfterSaleRoutes::kMaxPhotos, ReviewRoutes::kMaxPhotos)) <=
                  SlowWork::kPicturesPerCaller,
              "the pictures' lane takes a whole call's photos from one caller");

StoreServer::Limits serverLimits()
{
    StoreServer::Limits limits;
    // The larger photo count times the largest accepted picture, plus kFormRoom: with N photos of
    // at most M bytes each, a form may take N·M bytes plus one MiB.
    limits.maxFormBytes =
        std::max(AfterSaleRoutes::kMaxPhotos, ReviewRoutes::kMaxPhotos) * UploadedPicture::kMaxBytes +
        kFormRoom;
    return limits;
}

// The key that store-only paths check and the key that payment aggregator notices are signed with.
struct Keys {
    QString staff;
    QString paymentAggregator;
};

// The keys kept in the state folder, or new ones for a state in memory.
std::optional<Keys> keysOf(const QString &stateDir, QString *error)
{
    // With no state folder, both keys are new random tokens on every start, so they change from
    // run to run.
    if (stateDir.isEmpty()) return Keys{secrets::randomToken(), secrets::randomToken()};
    Keys keys{secrets::keyInFile(LocalStore::staffKeyFile(stateDir), error), QString()};
    // An empty key counts as failure: create() stops, with error as the key read left it.
    if (keys.staff.isEmpty()) return std::nullopt;
    keys.paymentAggregator = secrets::keyInFile(LocalStore::paymentAggregatorKeyFile(stateDir), error);
    if (keys.paymentAggregator.isEmpty()) return std::nullopt;
    return keys;
}

}  // namespace

// Declared in the order they depend on each other, so they are destroyed the other way round.
struct LocalStore::Parts {
    // Members are built in their declaration order below, which this list follows, and each is
    // handed only members declared above it. Lambdas that capture this may reach later members
    // because they run only after construction: offers asking orders, the device handover, the
    // order counter, and the server calling answer.
    Parts(Catalog catalogData, HomeFeed feedData, Reports reportData, QHash<QString, QByteArray> pages,
          std::unique_ptr<StateDatabase> stateDatabase, secrets::HashCost hashCost, Keys storeKeys)
        : keys(std::move(storeKeys)),
          catalog(std::move(catalogData)),
          feed(std::move(feedData)),
          reports(std::move(reportData)),
          media(pictures, std::move(pages)),
          homeFeed(catalog, feed, clock),
          database(std::move(stateDatabase)),
          sessions(*database, clock),
          accounts(*database, clock, hashCost, pictures),
          limits(*database, clock),
          codes(*database, clock, limits),
          provider(*database, clock),
          stock(*database),
          shelf(catalog, homeFeed, *database),
          offers(
              shelf, stock,
              [this](qint64 userId, qint64 saleStartMs) { return orders.flashBought(userId, saleStartMs); }),
          carts(*database, offers),
          accountRoutes(accounts, sessions, codes, provider, limits, deviceHandover()),
          smsRoutes(codes),
          outsideLogin(provider, limits),
          addresses(*database, clock),
          addressRoutes(addresses, sessions),
          profiles(*database, sessions, clock, addresses),
          notices(*database, clock),
          noticeRoutes(notices, sessions),
          likes(*database, clock, catalog),
          likeRoutes(likes, sessions, catalog),
          uploads(*database, clock),
          uploadRoutes(uploads),
          settings(*database),
          reviews(*database, clock),
          praise(likes, catalog),
          product(catalog, homeFeed, media, praise, sessions, stock, reviews, shelf, offers, limits),
          shelfStaff(shelf),
          clockRoutes(clock),
          orders(*database, clock, stock, settings),
          payments(*database, orders, shelf, sessions, settings, clock, keys.paymentAggregator),
          records(shelf),
          checkout(shelf, offers, stock, orders, addresses, sessions, carts),
          orderRoutes(orders, records, reviews, sessions, clock),
          reviewRoutes(orders, reviews, uploads, sessions),
          orderStaff(orders, stock, shelf, clock, notices),
          personCentre(*database, sessions, clock, limits, profiles, notices, orderCounter()),
          cases(*database, clock, orders),
          afterSale(cases, orders, uploads, sessions, clock),
          afterSaleStaff(cases, orders),
          cartRoutes(carts, offers, sessions, limits),
          reportRoutes(reports, *database, sessions, clock, limits, likes, notices),
          search(catalog),
          catalogs(catalog),
          tags(catalog, *database, sessions),
          themes(feed),
          server([this](const StoreRequest &request) { return answer(request); }, serverLimits())
    {
    }

    // Calls arrive on several threads; the state serves one at a time, holding `state`, in turn between
    // the addresses they come from (slow work such as a password hash is done outside it, see
    // SlowWork). Every call runs in one transaction:
    // what it wrote lands whole, or, when a statement failed, not at all, and the client hears that
    // the server is unwell.
    StoreReply answer(const StoreRequest &request)
    {
        // The lambda runs while state is held, so no two answers interleave. writeLastUses runs
        // before, and outside, the call's own transaction.
        return SlowWork::perform<StoreReply>(state, request.caller, [&] {
            sessions.writeLastUses();
            bool rolledBack = false;
            // rolledBack tells whether the transaction was undone; when it was, the reply dispatch
            // built is dropped.
            StoreReply reply =
                database->inTransaction<StoreReply>([&] { return routes.dispatch(request); }, &rolledBack);
            // A transaction that completed returns the route's own reply, whatever status that
            // reply carries.
            if (!rolledBack) return reply;
            // A call that only reads goes through on a full disk; one that writes is told why it cannot.
            if (database->outOfRoom())
                return StoreReply::refusal(507, QStringLiteral("服务器存储空间已满，暂时不能保存"), 507);
            // Any other rolled-back call is answered with a plain 500.
            return StoreReply::refusal(500, QStringLiteral("服务器异常"), 500);
        });
    }

    // Each area makes its tables; then a new state is seeded. A state open for reading alone is served
    // as it stands.
    bool prepareState(QString *error)
    {
        // The result comes from database->failed() in both cases, with the database's last error
        // in the message.
        if (!database->readOnly()) makeTables();
        if (database->failed())
            *error = QStringLiteral("cannot prepare the state: %1").arg(database->lastError());
        return !database->failed();
    }

    void makeTables()
    {
        sessions.createTables();
        accounts.createTables();
        limits.createTables();
        codes.createTables();
        provider.createTables();
        personCentre.createTables();
        addresses.createTables();
        profiles.createTables();
        notices.createTables();
        likes.createTables();
        uploads.createTables();
        stock.createTables();
        settings.createTables();
        orders.createTables();
        payments.createTables();
        reviews.createTables();
        cases.createTables();
        shelf.createTables();
        carts.createTables();
        reportRoutes.createTables();
        // Counted after the tables above exist and before accounts.seed(), so fresh means the
        // state had no users before this start. The demo's addresses, likes and reports are
        // therefore seeded only into a new state and not added again on reopening; accounts.seed()
        // itself is called on every start.
        const bool fresh = database->value(QStringLiteral("SELECT COUNT(*) FROM users")).toLongLong() == 0;
        tags.createTables();
        accounts.seed();
        const auto demo = accounts.byPhone(QString::fromLatin1(Accounts::kDemoPhone));
        // When the demo phone finds no account, nothing is seeded.
        if (fresh && demo) {
            addresses.seed(demo->id);
            likes.seed(demo->id);
            reportRoutes.seed(demo->id);
        }
    }

    void addRoutes()
    {
        // The key is copied into the check. An empty key refuses every staff call, and the
        // header's bytes are read as Latin-1 before the comparison.
        routes.setStaffCheck([key = keys.staff](const QByteArray &given) {
            return !key.isEmpty() && secrets::sameText(QString::fromLatin1(given), key);
        });
        media.addTo(routes);
        homeFeed.addTo(routes);
        appService.addTo(routes);
        payments.addTo(routes);
        product.addTo(routes);
        clockRoutes.addTo(routes);
        outsideLogin.addTo(routes);
        accountRoutes.addTo(routes);
        smsRoutes.addTo(routes);
        personCentre.addTo(routes);
        addressRoutes.addTo(routes);
        profiles.addTo(routes);
        noticeRoutes.addTo(routes);
        likeRoutes.addTo(routes);
        uploadRoutes.addTo(routes);
        checkout.addTo(routes);
        orderRoutes.addTo(routes);
        reviewRoutes.addTo(routes);
        orderStaff.addTo(routes);
        afterSale.addTo(routes);
        afterSaleStaff.addTo(routes);
        shelfStaff.addTo(routes);
        cartRoutes.addTo(routes);
        search.addTo(routes);
        catalogs.addTo(routes);
        tags.addTo(routes);
        themes.addTo(routes);
        // The after-sale rules page is served under its own path; create() has already checked
        // that the page exists.
        media.addPageAt(routes, kAfterSaleRulesPath, kAfterSaleRulesPage);
        reportRoutes.addTo(routes);
    }

    // What a login takes over from its device: the cart, the praised reports, the liked products.
    AccountRoutes::DeviceHandover deviceHandover()
    {
        const auto adopt = [this](const QString &device, qint64 userId) {
            // The cart moves only for a non-empty device text; praises and likes are handed over
            // with whatever device text arrives.
            if (!device.isEmpty()) carts.adopt(Carts::deviceOwner(device), Carts::userOwner(userId));
            reportRoutes.adoptDevicePraises(device, userId);
            likes.adoptDeviceLikes(device, userId);
        };
        const auto cartCount = [this](qint64 userId, const QString &origin) {
            // Reads productCounts from the user's whole cart; a missing field gives 0.
            return carts.wholeCart(Carts::userOwner(userId), origin)
                .value(QLatin1String("productCounts"))
                .toInteger();
        };
        return {adopt, cartCount};
    }

    PersonCentreRoutes::OrderCounter orderCounter()
    {
        return [this](qint64 userId) {
            // Each call asks orders for three counts, one per list: awaiting payment, awaiting
            // receipt and awaiting review.
            return PersonCentreRoutes::OrderCounts{orders.count(userId, Orders::List::AwaitingPayment),
                                                   orders.count(userId, Orders::List::AwaitingReceipt),
                                                   orders.count(userId, Orders::List::AwaitingReview)};
        };
    }

    Keys keys;
    Catalog catalog;
    HomeFeed feed;
    Reports reports;
    // Shared by reference with media and accounts, and filled by the addPictures calls in
    // create().
    PictureShop pictures;
    MediaRoutes media;
    StoreClock clock;
    HomeFeedRoutes homeFeed;
    AppServiceRoutes appService;
    // Owned here; every area handed *database refers to this one object, declared before all of
    // them.
    std::unique_ptr<StateDatabase> database;
    Sessions sessions;
    Accounts accounts;
    RateLimits limits;
    SmsCodes codes;
    OutsideLoginProvider provider;
    Stock stock;
    Shelf shelf;
    Offers offers;
    Carts carts;
    AccountRoutes accountRoutes;
    SmsRoutes smsRoutes;
    OutsideLoginRoutes outsideLogin;
    AddressBook addresses;
    AddressRoutes addressRoutes;
    ProfileRoutes profiles;
    NoticeBoard notices;
    NoticeRoutes noticeRoutes;
    Likes likes;
    LikeRoutes likeRoutes;
    Uploads uploads;
    UploadRoutes uploadRoutes;
    StoreSettings settings;
    Reviews reviews;
    ProductLikes praise;
    ProductRoutes product;
    ShelfStaffRoutes shelfStaff;
    ClockRoutes clockRoutes;
    Orders orders;
    PaymentRoutes payments;
    OrderRecords records;
    CheckoutRoutes checkout;
    OrderRoutes orderRoutes;
    ReviewRoutes reviewRoutes;
    OrderStaffRoutes orderStaff;
    PersonCentreRoutes personCentre;
    AfterSaleCases cases;
    AfterSaleRoutes afterSale;
    AfterSaleStaffRoutes afterSaleStaff;
    CartRoutes cartRoutes;
    ReportRoutes reportRoutes;
    SearchRoutes search;
    CatalogRoutes catalogs;
    TagRoutes tags;
    ThemeRoutes themes;
    // Empty until addRoutes(); answer() dispatches every call through it.
    RouteTable routes;
    // The lock held by answer(), restartFlashSale and setNow.
    FairMutex state;
    StoreServer server;  // last, so that it stops serving before anything it serves goes
};

// Defaulted here, where Parts is a complete type, because the unique_ptr holding Parts needs the
// full type to destroy it.
LocalStore::LocalStore() = default;
LocalStore::~LocalStore() = default;

std::unique_ptr<LocalStore> LocalStore::create(const QString &dataDir, QString *error)
{
    // The short form: no state folder, no reset and the minimum hashing cost, so keysOf makes new
    // keys on each start.
    return create({dataDir, QString(), false, secrets::HashCost::Minimum}, error);
}

std::unique_ptr<LocalStore> LocalStore::create(const Options &options, QString *error)
{
    // Stops before any file is read when the secrets library cannot start.
    if (!secrets::initialise()) {
        *error = QStringLiteral("libsodium cannot start");
        return nullptr;
    }
    const QDir dir(options.dataDir);
    // The catalog loads first because the feed and the reports are checked against it. Each loader
    // sets error, and the first failure ends create().
    std::optional<Catalog> catalog = Catalog::load(dir.filePath(QStringLiteral("catalog.json")), error);
    if (!catalog) return nullptr;
    std::optional<HomeFeed> feed = HomeFeed::load(dir.filePath(QStringLiteral("home.json")), *catalog, error);
    if (!feed) return nullptr;
    std::optional<Reports> reports =
        Reports::load(dir.filePath(QStringLiteral("reports.json")), *catalog, error);
    if (!reports) return nullptr;
    std::unique_ptr<StateDatabase> database = StateDatabase::open(options.stateDir, options.reset, error);
    // A database that opened but whose schema cannot be brought up to date fails as well.
    if (!database || !stateschema::bringUpToDate(*database, options.stateDir, error)) return nullptr;
    std::optional<Keys> keys = keysOf(options.stateDir, error);
    if (!keys) return nullptr;

    std::unique_ptr<LocalStore> store(new LocalStore);
    QHash<QString, QByteArray> pages = MediaRoutes::readPages(dir.filePath(QStringLiteral("pages")));
    // Report pages are merged into the shipped ones; where a name is shared, the report's page
    // replaces the page from data/pages.
    pages.insert(reports->pages());
    store->d =
        std::make_unique<Parts>(std::move(*catalog), std::move(*feed), std::move(*reports), std::move(pages),
                                std::move(database), options.hashCost, std::move(*keys));
    Parts &parts = *store->d;
    // Checked after Parts is built, through media, which now holds the pages. Returning nullptr
    // destroys the half-built store and its Parts with it.
    for (const QString &page : parts.feed.pageNames()) {
        if (!parts.media.hasPage(page)) {
            *error = QStringLiteral("%1: home.json opens the page \"%2\", which is not there")
                         .arg(dir.filePath(QStringLiteral("pages")), page);
            return nullptr;
        }
    }
    if (!parts.media.hasPage(kAfterSaleRulesPage)) {
        *error = QStringLiteral("%1: the after-sale rules page %2.html is not there")
                     .arg(dir.filePath(QStringLiteral("pages")), kAfterSaleRulesPage);
        return nullptr;
    }
    // A disk without room for the state's tables leaves the state as it stands, for reading.
    if (!parts.prepareState(error) &&
        (!parts.database->outOfRoom() || parts.database->readOnly() ||
         !parts.database->reopenForReading(error) || !parts.prepareState(error)))
        return nullptr;
    // Pictures and routes are added only once the state is prepared.
    parts.catalog.addPictures(parts.pictures);
    parts.feed.addPictures(parts.pictures);
    ProductFacts::addPictures(parts.catalog, parts.pictures);
    parts.reports.addPictures(parts.pictures);
    parts.addRoutes();
    return store;
}

// Listens on the loopback interface only and returns the port that listenOnLoopback reports.
quint16 LocalStore::listen(quint16 port) { return d->server.listenOnLoopback(port); }

quint16 LocalStore::port() const { return d->server.port(); }

bool LocalStore::readOnly() const { return d->database->readOnly(); }

QString LocalStore::origin() const { return d->server.origin(); }

void LocalStore::restartFlashSale(qint64 seconds)
{
    // The same lock answer() holds, so a restart never lands in the middle of a call.
    const std::lock_guard<FairMutex> held(d->state);
    d->homeFeed.restartFlashSale(seconds);
}

void LocalStore::setNow(std::function<qint64()> now)
{
    // Held for the same reason, so the clock's source never changes during a call.
    const std::lock_guard<FairMutex> held(d->state);
    d->clock.setSource(std::move(now));
}

QString LocalStore::staffKey() const { return d->keys.staff; }

QString LocalStore::paymentAggregatorKey() const { return d->keys.paymentAggregator; }

QString LocalStore::staffKeyFile(const QString &stateDir)
{
    // Both key files sit directly in the state folder, and keysOf reads them through these same
    // paths.
    return QDir(stateDir).filePath(QStringLiteral("staff.key"));
}

QString LocalStore::paymentAggregatorKeyFile(const QString &stateDir)
{
    return QDir(stateDir).filePath(QStringLiteral("payment-aggregator.key"));
}

QString LocalStore::shippedDataFolder()
{
    const QString chosen = qEnvironmentVariable("RUVA_STORE_DATA");
    // RUVA_STORE_DATA, when set and not empty, wins over the folder beside the program.
    if (!chosen.isEmpty()) return QDir::cleanPath(chosen);
    // Relative to the program, so that nothing about the building machine is compiled in.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/ruva/local-store"));
}

QString LocalStore::defaultStateDir()
{
    // A ruva-local-store folder under the user's generic data location.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("ruva-local-store"));
}

QString LocalStore::storePathsHelp()
{
    // arg() fills placeholders from the lowest number up, not by where they stand in the text. In
    // order: the flash limit %1, the published version %2, the demo phone %3 and password %4, then
    // the SMS code lifetime in whole minutes %5; integer division means 300 seconds gives 5. The
    // staff areas' own help texts are appended after the filled text.
    return QStringLiteral(
               "Demo account: %3, password %4 (made when the state is new, and again after --reset).\n\n"
               "Store-only paths (not part of the services the client calls) answer only the store's staff:\n"
               "send the staff key in the header X-Store-Key (never in the address). The store makes the\n"
               "key at its first start as staff.key in its state folder and prints it when it starts:\n"
               "  curl -s -X POST -H \"X-Store-Key: $KEY\" -H 'Content-Type: application/json' \\\n"
               "       -d '{\"orderId\": 1}' http://127.0.0.1:8765/_store/order/ship\n"
               "Without it they answer HTTP 403.\n"
               "  POST /_store/flash/restart   Starts the flash sale again. Body (optional): {\"seconds\": "
               "N},\n"
               "                               the sale ending N seconds from now (0 to %1; 0 ends it at\n"
               "                               once); without it the length from home.json. After a sale\n"
               "                               and a short break the next starts with that length.\n"
               "  POST /_store/version         The version the app store publishes and the server's "
               "verdict:\n"
               "                               {\"version\": \"2.4.0\", \"verdict\": 0|1|2} (1 forced, 2\n"
               "                               optional update); at start %2 and 0.\n"
               "  POST /_store/pay/outcome     {\"result\": \"success\"|\"cancel\"|\"fail\"} decides the "
               "payments\n"
               "                               to come, whatever the shopper chose; \"\" lets the choice "
               "stand.\n"
               "  GET  /_store/payments        The payments recorded, oldest first; \"refund\": true marks\n"
               "                               money taken for orders another payment had paid, that\n"
               "                               lapsed or that cost another sum by then, which is due back\n"
               "                               to the shopper.\n"
               "  GET  /_store/sms?phone=N     The newest SMS code sent to N (codes are also printed to the\n"
               "                               log, and never sent to the client).\n"
               "  POST /_store/clock/advance   Moves the store's clock on. Body: {\"seconds\": N}; SMS "
               "codes\n"
               "                               live %5 minutes.\n"
               "Stand-ins for outside services:\n"
               "  POST /payment-aggregator/pay The payment aggregator's notice of a payment: {\"charge\",\n"
               "                               \"order_no\", \"channel\", \"amount\", \"result\", \"sign\"} "
               "for a\n"
               "                               charge of /order/paypre, signed with the key in\n"
               "                               payment-aggregator.key of the state folder (the client's\n"
               "                               setting keys.paymentAggregatorKey); a success marks its\n"
               "                               orders paid. Answers the result that stands.\n"
               "  POST /outside-login/authorize The outside-account provider: {\"platform\": \"sina\" |\n"
               "                               \"wxsession\" | \"qq\", \"account\": key} gives the account "
               "and an\n"
               "                               access token that /login4platform accepts once.\n"
               "Files:\n"
               "  GET  /images/<name>.png|.jpg Pictures drawn on demand; every picture address points here.\n"
               "  GET  /pages/<name>.html      The web pages of data/pages that banners and activities "
               "open.\n"
               "  GET  /descriptions/<id>.html The picture-text page of product <id>.\n"
               "  GET  /uploads/<name>         The photos shoppers uploaded with reviews and after-sale "
               "claims.\n")
               .arg(HomeFeedRoutes::maxFlashSeconds)
               .arg(QLatin1String(AppServiceRoutes::defaultPublishedVersion))
               .arg(QString::fromLatin1(Accounts::kDemoPhone), QString::fromLatin1(Accounts::kDemoPassword))
               .arg(SmsCodes::kCodeLifetimeSeconds / 60) +
           OrderStaffRoutes::help() + ShelfStaffRoutes::help() + AfterSaleStaffRoutes::help();
}
