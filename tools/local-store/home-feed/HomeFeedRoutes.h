#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

#include "catalog/FlashSale.h"
#include "home-feed/HomeFeed.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class Catalog;
class RouteTable;
class StoreClock;

// The home feed's calls: the whole feed (/home/v4), the flash-sale clock (/fresh/product), the
// flash-sale page (/fresh/product/v4, whose cards sell at the sale's prices) and the pages of
// recommended products (/recom/product), plus the store-only restart of the flash sale. The only state
// is when the flash sale began and ends. Sales run in cycles, so a client left open keeps a live feed:
// a few minutes after start or restart the sale ends, and after a short break the next one starts with
// the length from home.json. During the break the replies carry the sale that has just ended.
class HomeFeedRoutes : public FlashSale {
public:
    HomeFeedRoutes(const Catalog &catalog, const HomeFeed &feed, const StoreClock &clock);

    qint64 now() const override;
    std::optional<Offer> flashOffer(qint64 productId) const override;

    void addTo(RouteTable &routes);
    // The sale ends `seconds` from now (0: it is over at once); the next follows after the break.
    void restartFlashSale(qint64 seconds);
    std::optional<qint64> runningFlashEnd() override;
    std::optional<qint64> runningFlashStart() override;

    static constexpr qint64 maxFlashSeconds = 24 * 3600;

private:
    StoreReply wholeFeed(const StoreRequest &request);
    StoreReply flashClock(const StoreRequest &request);
    StoreReply flashPage(const StoreRequest &request);
    StoreReply recommendations(const StoreRequest &request) const;
    StoreReply restartFlash(const StoreRequest &request);

    // `currentTime` and the flash sale as they are now.
    QJsonObject flashSaleFields(const QString &origin,
                                HomeFeed::SellingPrice selling = HomeFeed::SellingPrice::Ordinary);
    // When the sale ends, moving on to the next sale once the break after the last one is over.
    qint64 currentFlashEnd(qint64 now);

    const Catalog &m_catalog;
    const HomeFeed &m_feed;
    const StoreClock &m_clock;
    qint64 m_flashStartTime = 0;  // ms since 1970
    qint64 m_flashEndTime = 0;
};
