/*
 * Answers the home feed's calls and keeps the flash-sale clock: a start and an end in
 * milliseconds, set on construction and by restarts, and moved on to the next cycle only when a
 * reply asks for the current end. addTo binds each route to a handler that captures this, so the
 * object must outlive the route table. Every flash-sale reply goes through flashSaleFields, which
 * reads the clock once, rolls the cycle forward and lets HomeFeed write the sale's items.
 */
#include "home-feed/HomeFeedRoutes.h"

#include <algorithm>

#include "catalog/Catalog.h"
#include "catalog/Paging.h"
#include "home-feed/HomeFeed.h"
#include "server/PageRequest.h"
#include "server/RouteTable.h"
#include "state/StoreClock.h"

HomeFeedRoutes::HomeFeedRoutes(const Catalog &catalog, const HomeFeed &feed, const StoreClock &clock)
    : m_catalog(catalog), m_feed(feed), m_clock(clock)
{
    // The first sale starts as the store starts and lasts the length from home.json.
    restartFlashSale(feed.flashDurationSeconds());
}

qint64 HomeFeedRoutes::now() const { return m_clock.nowMs(); }

std::optional<FlashSale::Offer> HomeFeedRoutes::flashOffer(qint64 productId) const
{
    const HomeFeed::FlashProduct *flash = m_feed.flashProduct(productId);
    if (!flash) return std::nullopt;
    // The terms come from home.json alone; whether a sale is running is not checked here.
    return Offer{flash->flashPrice, flash->flashBuyMax, flash->buyMax};
}

void HomeFeedRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/home/v4"),
               [this](const StoreRequest &request) { return wholeFeed(request); });
    routes.add(QStringLiteral("GET"), QStringLiteral("/fresh/product"),
               [this](const StoreRequest &request) { return flashClock(request); });
    routes.add(QStringLiteral("GET"), QStringLiteral("/fresh/product/v4"),
               [this](const StoreRequest &request) { return flashPage(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/recom/product"),
               [this](const StoreRequest &request) { return recommendations(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/_store/flash/restart"),
               [this](const StoreRequest &request) { return restartFlash(request); });
}

void HomeFeedRoutes::restartFlashSale(qint64 seconds)
{
    m_flashStartTime = now();
    // With 0 seconds the end equals the start, so runningFlashEnd finds the sale over at once.
    m_flashEndTime = m_flashStartTime + seconds * 1000;
}

qint64 HomeFeedRoutes::currentFlashEnd(qint64 now)
{
    const qint64 breakMs = m_feed.flashBreakSeconds() * 1000;
    // During the break after the current end nothing moves, so replies keep the sale that has just
    // ended.
    if (now >= m_flashEndTime + breakMs) {
        const qint64 cycleMs = breakMs + m_feed.flashDurationSeconds() * 1000;
        // Skips every whole cycle that has passed. With 300 s sales and a 60 s break the cycle is
        // 360000 ms; at now = end + 500000 the quotient is 1, so the end moves by 2 cycles to end
        // + 720000 and that sale started at end + 420000.
        m_flashEndTime += ((now - m_flashEndTime - breakMs) / cycleMs + 1) * cycleMs;
        // The start follows from home.json's length, so only the sale begun by a restart has the
        // restart's length.
        m_flashStartTime = m_flashEndTime - m_feed.flashDurationSeconds() * 1000;
    }
    return m_flashEndTime;
}

std::optional<qint64> HomeFeedRoutes::runningFlashEnd()
{
    const qint64 now = m_clock.nowMs();
    const qint64 end = currentFlashEnd(now);
    // Null during the break, when the end just computed already lies behind now.
    return now < end ? std::optional<qint64>(end) : std::nullopt;
}

std::optional<qint64> HomeFeedRoutes::runningFlashStart()
{
    // The start is read after runningFlashEnd has rolled the cycle, so it belongs to the same sale
    // as that end.
    return runningFlashEnd() ? std::optional<qint64>(m_flashStartTime) : std::nullopt;
}

QJsonObject HomeFeedRoutes::flashSaleFields(const QString &origin, HomeFeed::SellingPrice selling)
{
    const qint64 now = m_clock.nowMs();
    // One reading of the clock serves both currentTime and the end, so the two agree.
    QJsonObject fields{{QStringLiteral("currentTime"), now}};
    m_feed.insertFlashSale(fields, origin, currentFlashEnd(now), selling);
    return fields;
}

StoreReply HomeFeedRoutes::wholeFeed(const StoreRequest &request)
{
    QJsonObject reply = flashSaleFields(request.origin);
    m_feed.insertActivity(reply, request.origin);
    reply.insert(QStringLiteral("bannerList"), m_feed.bannerList(request.origin));
    reply.insert(QStringLiteral("catalogList"), m_catalog.categoryTiles(request.origin));
    reply.insert(QStringLiteral("recomThList"), m_feed.recomThList(request.origin));
    reply.insert(QStringLiteral("thPriceList"), m_feed.thPriceList(request.origin));
    const Catalog::Products products = m_catalog.recommended();
    reply.insert(
        QStringLiteral("productList"),
        Catalog::listItems(products, 0, std::min<qint64>(qint64(products.size()), PageRequest::kDefaultSize),
                           request.origin));
    return StoreReply::success(reply);
}

StoreReply HomeFeedRoutes::flashClock(const StoreRequest &request)
{
    return StoreReply::success(flashSaleFields(request.origin));
}

StoreReply HomeFeedRoutes::flashPage(const StoreRequest &request)
{
    // The flash-sale page's cards show the sale's prices.
    QJsonObject reply = flashSaleFields(request.origin, HomeFeed::SellingPrice::Sale);
    m_feed.insertFlashSaleStory(reply);
    return StoreReply::success(reply);
}

StoreReply HomeFeedRoutes::recommendations(const StoreRequest &request) const
{
    // The page is chosen by the request's own paging parameters.
    return Paging::productPage(request, m_catalog.recommended());
}

StoreReply HomeFeedRoutes::restartFlash(const StoreRequest &request)
{
    const std::optional<qint64> seconds =
        request.integerParameter(QStringLiteral("seconds"), m_feed.flashDurationSeconds());
    // Accepts 0 up to a day; a null result is refused the same way.
    if (!seconds || *seconds < 0 || *seconds > maxFlashSeconds)
        return StoreReply::refusal(1, QStringLiteral("seconds 应在 0 到 %1 之间").arg(maxFlashSeconds));
    restartFlashSale(*seconds);
    // The reply carries the new end, so the caller sees when this sale is over.
    return StoreReply::success(
        {{QStringLiteral("currentTime"), now()}, {QStringLiteral("flashEndTime"), m_flashEndTime}});
}
