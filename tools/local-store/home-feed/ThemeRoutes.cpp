/*
 * Answers the theme and price-zone pages from the home feed: one handler serves both, with a flag
 * choosing which list of HomeFeed the id is looked up in.
 */
#include "home-feed/ThemeRoutes.h"

#include <QJsonArray>

#include "catalog/Paging.h"
#include "home-feed/HomeFeed.h"
#include "server/RouteTable.h"

ThemeRoutes::ThemeRoutes(const HomeFeed &feed) : m_feed(feed) {}

void ThemeRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/theme/detail"),
               [this](const StoreRequest &request) { return themePage(request, false); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/themeprice/detail"),
               [this](const StoreRequest &request) { return themePage(request, true); });
}

StoreReply ThemeRoutes::themePage(const StoreRequest &request, bool priceZone) const
{
    const std::optional<qint64> themeId = request.integerParameter(QStringLiteral("themeId"));
    // A missing or unreadable themeId and an unknown one get the same refusal.
    const HomeFeed::Theme *theme = themeId ? m_feed.theme(*themeId, priceZone) : nullptr;
    if (!theme) return StoreReply::refusal(1, QStringLiteral("专题不存在"));
    Catalog::Products products;
    // The products are pointed to inside the feed's theme, so the page needs no copies while the
    // feed lives.
    for (const Catalog::Product &product : theme->products) products.push_back(&product);
    const QJsonObject story{
        {QStringLiteral("title"), theme->title},
        {QStringLiteral("description"), theme->description},
        {QStringLiteral("recommend"), theme->recommend},
        {QStringLiteral("imageUrlBig"), HomeFeed::pictureAddress(*theme, request.origin)}};
    // The story goes as a one-item array under result beside salesCounts, and the page's products
    // under productList.
    return Paging::productPage(
        request, products,
        {{QStringLiteral("result"), QJsonArray{story}}, {QStringLiteral("salesCounts"), theme->salesCounts}},
        QStringLiteral("productList"));
}
