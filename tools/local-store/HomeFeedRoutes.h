#pragma once

#include <QJsonArray>
#include <QString>

#include "StoreReply.h"
#include "StoreRequest.h"

class Catalog;
class HomeFeed;
class RouteTable;

// The home feed's calls: the whole feed (/home/v4), the flash-sale clock (/fresh/product) and the
// pages of recommended products (/recom/product), plus the store-only restart of the flash sale.
// The only state is when the flash sale ends: a few minutes after start or restart.
class HomeFeedRoutes {
public:
    HomeFeedRoutes(const Catalog &catalog, const HomeFeed &feed);

    void addTo(RouteTable &routes);
    // The sale ends `seconds` from now (0: it is over at once).
    void restartFlashSale(qint64 seconds);

    static constexpr qint64 maxFlashSeconds = 24 * 3600;
    static constexpr qint64 maxPageSize = 100;

private:
    StoreReply wholeFeed(const StoreRequest &request) const;
    StoreReply flashClock(const StoreRequest &request) const;
    StoreReply recommendations(const StoreRequest &request) const;
    StoreReply restartFlash(const StoreRequest &request);

    // Page `page` (from 1) of `size` recommended products; empty past the end.
    QJsonArray recommendationPage(const QString &origin, qint64 page, qint64 size) const;
    QJsonObject flashSaleFields(const QString &origin) const;

    const Catalog &m_catalog;
    const HomeFeed &m_feed;
    qint64 m_flashEndTime = 0;  // ms since 1970
};
