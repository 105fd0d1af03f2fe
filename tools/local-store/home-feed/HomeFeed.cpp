/*
 * Loads home.json into a HomeFeed object. Banners, the activity and the flash sale are kept as raw
 * JSON, while flash products, themes and price zones are resolved against the catalogue by Reader.
 * The flash sale's duration and break are checked, every failure is gathered, and load returns
 * none if any occurred. The list and insert methods then build the home feed's JSON fields from
 * this state, turning stored picture names into picture addresses and page names into page
 * addresses under the caller's origin. pageNames and addPictures list the pages and pictures the
 * feed refers to; addPictures registers the pictures with the picture shop at each slot's size.
 */
#include "home-feed/HomeFeed.h"

#include <QSize>

#include <algorithm>

#include "catalog/DataFile.h"
#include "media/MediaRoutes.h"
#include "media/PictureShop.h"

namespace {

// 750 × 0.375 is 281.25, rounded down to 281.
const QSize bannerSize(750, 281);  // the carousel is 0.375 of the screen's width high
const QSize activitySize(640, 218);
const QSize themeSize(750, 375);  // flash-sale and theme pictures are half as high as wide
const QSize zoneSize(690, 345);
// The number of products a theme block shows in the feed; themeItem cuts each theme's list at this
// count.
constexpr std::size_t blockProductCount = 10;

// Reads home.json's parts.
class Reader : public DataReader {
public:
    using DataReader::DataReader;

    HomeFeed::Theme theme(const QJsonObject &item)
    {
        // The empty braces leave the product list empty here; it is filled from productIds below.
        HomeFeed::Theme theme{item.value(QLatin1String("themeId")).toInteger(),
                              item.value(QLatin1String("picture")).toString(),
                              item.value(QLatin1String("title")).toString(),
                              item.value(QLatin1String("recommend")).toString(),
                              item.value(QLatin1String("plusPrice")).toString(),
                              item.value(QLatin1String("plusAddPrice")).toString(),
                              {},
                              item.value(QLatin1String("description")).toString(),
                              item.value(QLatin1String("salesCounts")).toInteger()};
        for (const QJsonValue &id : item.value(QLatin1String("productIds")).toArray())
            theme.products.push_back(product(id));
        // A theme with no picture or an empty productIds list fails the load; price zones are read
        // here too, so the same rule applies to them.
        if (theme.picture.isEmpty() || theme.products.empty())
            fail(QStringLiteral("theme %1 needs a picture and products").arg(theme.themeId));
        return theme;
    }

    // Unlike themes, flash products have no checks of their own at this point.
    HomeFeed::FlashProduct flashProduct(const QJsonObject &item)
    {
        return {product(item.value(QLatin1String("productId"))),
                item.value(QLatin1String("flashPrice")).toString(),
                item.value(QLatin1String("flashBuyMax")).toInt(),
                item.value(QLatin1String("buyMax")).toString(), item.value(QLatin1String("unit")).toString()};
    }
};

QString pageAddressOrEmpty(const QString &origin, const QJsonValue &page)
{
    // A missing, non-string or empty page gives an empty string instead of an address.
    return page.toString().isEmpty() ? QString() : MediaRoutes::pageAddress(origin, page.toString());
}

QJsonObject flashItem(const HomeFeed::FlashProduct &flash, const QString &origin, qint64 flashEndTime,
                      HomeFeed::SellingPrice selling)
{
    const Catalog::Product &product = flash.product;
    return {{QStringLiteral("productId"), product.productId},
            {QStringLiteral("imageUrl"), MediaRoutes::pictureAddress(origin, Catalog::pictureFile(product))},
            {QStringLiteral("title"), product.title},
            {QStringLiteral("marketPrice"),
             selling == HomeFeed::SellingPrice::Sale ? flash.flashPrice : product.marketPrice},
            {QStringLiteral("basePrice"), product.basePrice},
            {QStringLiteral("flashPrice"), flash.flashPrice},
            {QStringLiteral("buyMax"), flash.buyMax},
            {QStringLiteral("flashBuyMax"), flash.flashBuyMax},
            {QStringLiteral("flashEndTime"), flashEndTime},
            {QStringLiteral("unit"), flash.unit}};
}

}  // namespace

std::optional<HomeFeed> HomeFeed::load(const QString &path, const Catalog &catalog, QString *error)
{
    const std::optional<QJsonObject> data = readDataFile(path, error);
    if (!data) return std::nullopt;
    Reader reader(path, catalog, error);
    HomeFeed feed;
    feed.m_banners = reader.list(*data, QStringLiteral("banners"));
    for (const QJsonValue &banner : feed.m_banners) {
        if (banner.toObject().value(QLatin1String("picture")).toString().isEmpty())
            reader.fail(QStringLiteral("every banner needs a picture"));
    }
    feed.m_activity = data->value(QLatin1String("activity")).toObject();
    feed.m_flashSale = data->value(QLatin1String("flashSale")).toObject();
    // A missing durationSeconds reads as 0 and fails, so a flash sale must last at least one
    // second.
    feed.m_flashDurationSeconds = feed.m_flashSale.value(QLatin1String("durationSeconds")).toInteger();
    if (feed.m_flashDurationSeconds <= 0)
        reader.fail(QStringLiteral("flashSale.durationSeconds must be above 0"));
    // The default of -1 makes a missing breakSeconds fail, while an explicit 0 (no break) is
    // accepted.
    feed.m_flashBreakSeconds = feed.m_flashSale.value(QLatin1String("breakSeconds")).toInteger(-1);
    if (feed.m_flashBreakSeconds < 0) reader.fail(QStringLiteral("flashSale.breakSeconds must be 0 or more"));
    for (const QJsonValue &item : reader.list(feed.m_flashSale, QStringLiteral("products")))
        feed.m_flashProducts.push_back(reader.flashProduct(item.toObject()));
    for (const QJsonValue &item : reader.list(*data, QStringLiteral("themes")))
        feed.m_themes.push_back(reader.theme(item.toObject()));
    // Price zones share the themes' reader and checks; theme() tells the two apart by its
    // priceZone flag.
    for (const QJsonValue &item : reader.list(*data, QStringLiteral("priceZones")))
        feed.m_priceZones.push_back(reader.theme(item.toObject()));
    if (reader.failed()) return std::nullopt;
    return feed;
}

QJsonArray HomeFeed::bannerList(const QString &origin) const
{
    QJsonArray list;
    for (const QJsonValue &value : m_banners) {
        const QJsonObject banner = value.toObject();
        // type, relaId, isDeleted and newType are passed through from the file as they are; the
        // description field carries the banner page's address, or an empty string when there is no
        // page.
        list.append(QJsonObject{
            {QStringLiteral("imageUrl"),
             MediaRoutes::pictureAddress(origin,
                                         pictureFile(banner.value(QLatin1String("picture")).toString()))},
            {QStringLiteral("type"), banner.value(QLatin1String("type"))},
            {QStringLiteral("relaId"), banner.value(QLatin1String("relaId"))},
            {QStringLiteral("description"), pageAddressOrEmpty(origin, banner.value(QLatin1String("page")))},
            {QStringLiteral("isDeleted"), banner.value(QLatin1String("isDeleted"))},
            {QStringLiteral("newType"), banner.value(QLatin1String("newType"))}});
    }
    return list;
}

void HomeFeed::insertActivity(QJsonObject &reply, const QString &origin) const
{
    // A missing ISACTITY reads as 0.
    reply.insert(QStringLiteral("ISACTITY"), m_activity.value(QLatin1String("ISACTITY")).toInt());
    reply.insert(QStringLiteral("actityImageUrl"),
                 MediaRoutes::pictureAddress(
                     origin, pictureFile(m_activity.value(QLatin1String("picture")).toString())));
    reply.insert(QStringLiteral("actityUrl"),
                 pageAddressOrEmpty(origin, m_activity.value(QLatin1String("page"))));
}

void HomeFeed::insertFlashSale(QJsonObject &reply, const QString &origin, qint64 flashEndTime,
                               SellingPrice selling) const
{
    reply.insert(QStringLiteral("freshProductImageUrl"),
                 MediaRoutes::pictureAddress(
                     origin, pictureFile(m_flashSale.value(QLatin1String("picture")).toString())));
    reply.insert(QStringLiteral("freshProductTitle"), m_flashSale.value(QLatin1String("title")).toString());
    reply.insert(QStringLiteral("freshProductRecommend"),
                 m_flashSale.value(QLatin1String("recommend")).toString());
    QJsonArray products;
    for (const FlashProduct &flash : m_flashProducts)
        products.append(flashItem(flash, origin, flashEndTime, selling));
    reply.insert(QStringLiteral("freshProduct"), products);
}

// A linear search through the flash products; returns null for a product that is not in the sale.
const HomeFeed::FlashProduct *HomeFeed::flashProduct(qint64 productId) const
{
    for (const FlashProduct &flash : m_flashProducts) {
        if (flash.product.productId == productId) return &flash;
    }
    return nullptr;
}

void HomeFeed::insertFlashSaleStory(QJsonObject &reply) const
{
    // A missing salesCounts reads as 0.
    reply.insert(QStringLiteral("salesCounts"), m_flashSale.value(QLatin1String("salesCounts")).toInteger());
    reply.insert(QStringLiteral("freshProductDescription"),
                 m_flashSale.value(QLatin1String("description")).toString());
}

QJsonObject HomeFeed::themeItem(const Theme &theme, const QString &origin, bool priceZone) const
{
    // The feed's block shows the first few; the theme's own page pages through them all.
    QJsonArray products;
    // For example, a theme with 14 products sends its first 10, and one with 3 sends all 3.
    for (std::size_t i = 0; i < std::min(theme.products.size(), blockProductCount); ++i)
        products.append(Catalog::listItem(theme.products[i], origin));
    QJsonObject item{{QStringLiteral("themeId"), theme.themeId},
                     {QStringLiteral("imageUrl"), pictureAddress(theme, origin)},
                     {QStringLiteral("title"), theme.title},
                     {QStringLiteral("recommend"), theme.recommend},
                     {QStringLiteral("productList"), products}};
    // Only price-zone tiles carry the two plus prices.
    if (priceZone) {
        item.insert(QStringLiteral("plusPrice"), theme.plusPrice);
        item.insert(QStringLiteral("plusAddPrice"), theme.plusAddPrice);
    }
    return item;
}

QJsonArray HomeFeed::recomThList(const QString &origin) const
{
    QJsonArray list;
    for (const Theme &theme : m_themes) list.append(themeItem(theme, origin, false));
    return list;
}

QJsonArray HomeFeed::thPriceList(const QString &origin) const
{
    QJsonArray list;
    for (const Theme &zone : m_priceZones) list.append(themeItem(zone, origin, true));
    return list;
}

const HomeFeed::Theme *HomeFeed::theme(qint64 themeId, bool priceZone) const
{
    // Themes and price zones are separate lists, so the same id can name one of each; the flag
    // picks the list.
    for (const Theme &theme : priceZone ? m_priceZones : m_themes)
        if (theme.themeId == themeId) return &theme;
    return nullptr;
}

QString HomeFeed::pictureAddress(const Theme &theme, const QString &origin)
{
    return MediaRoutes::pictureAddress(origin, pictureFile(theme.picture));
}

QStringList HomeFeed::pageNames() const
{
    QStringList names;
    for (const QJsonValue &banner : m_banners)
        names.append(banner.toObject().value(QLatin1String("page")).toString());
    names.append(m_activity.value(QLatin1String("page")).toString());
    // Removes both null and empty names, so banners and an activity without a page add nothing.
    names.removeAll(QString());
    return names;
}

void HomeFeed::addPictures(PictureShop &shop) const
{
    // Banners and the activity take their caption from the file's "caption" field, which is empty
    // when absent.
    const auto add = [&shop](const QJsonObject &item, QSize size) {
        shop.add(pictureFile(item.value(QLatin1String("picture")).toString()), size,
                 item.value(QLatin1String("caption")).toString());
    };
    for (const QJsonValue &banner : m_banners) add(banner.toObject(), bannerSize);
    add(m_activity, activitySize);
    // The client writes the sale's and the themes' titles over their pictures itself, so these carry
    // none; the price-zone tiles show only their pictures and keep theirs.
    shop.add(pictureFile(m_flashSale.value(QLatin1String("picture")).toString()), themeSize, QString());
    for (const Theme &theme : m_themes) shop.add(pictureFile(theme.picture), themeSize, QString());
    // Price-zone pictures are drawn at their own 690×345 size and captioned with the zone's title.
    for (const Theme &zone : m_priceZones) shop.add(pictureFile(zone.picture), zoneSize, zone.title);
}
