#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "catalog/Catalog.h"

class PictureShop;

// What the home feed shows, read from home.json: banners, the activity, the flash sale, the themes
// and the price zones, with copies of their products from the catalogue. Turns them into the reply
// items of the feed's calls; every address in them points at `origin`, this store.
class HomeFeed {
public:
    struct FlashProduct {
        Catalog::Product product;
        QString flashPrice;
        int flashBuyMax = 0;  // stock left; 0 shows as sold out
        QString buyMax;
        QString unit;
    };
    struct Theme {
        qint64 themeId = 0;
        QString picture;
        QString title;
        QString recommend;
        QString plusPrice;     // price zones only
        QString plusAddPrice;  // price zones only
        std::vector<Catalog::Product> products;
        QString description;
        qint64 salesCounts = 0;
    };

    static std::optional<HomeFeed> load(const QString &path, const Catalog &catalog, QString *error);

    QJsonArray bannerList(const QString &origin) const;
    // ISACTITY with the activity's picture and page.
    void insertActivity(QJsonObject &reply, const QString &origin) const;
    // What a flash-sale product's `marketPrice`, the price its card sells it at, is: the ordinary price,
    // or the sale's (the flash-sale page's cards show only that one price).
    enum class SellingPrice { Ordinary, Sale };
    // The sale's picture, title and slogan, and `freshProduct` ending at flashEndTime (ms), which lies
    // in the past while the store waits for the next sale.
    void insertFlashSale(QJsonObject &reply, const QString &origin, qint64 flashEndTime,
                         SellingPrice selling = SellingPrice::Ordinary) const;
    // What the flash-sale page adds to that: the number of shoppers and the sale's description.
    void insertFlashSaleStory(QJsonObject &reply) const;
    QJsonArray recomThList(const QString &origin) const;
    QJsonArray thPriceList(const QString &origin) const;
    // A theme, or a price zone, by its id; null when there is none.
    const Theme *theme(qint64 themeId, bool priceZone) const;
    // The large picture of a theme's own page.
    static QString pictureAddress(const Theme &theme, const QString &origin);

    qint64 flashDurationSeconds() const { return m_flashDurationSeconds; }
    // How long the store waits after one sale before the next starts.
    qint64 flashBreakSeconds() const { return m_flashBreakSeconds; }
    // The sale's terms for a product, or null when the sale does not list it.
    const FlashProduct *flashProduct(qint64 productId) const;
    // The web pages (by name, without .html) that banners and the activity open.
    QStringList pageNames() const;
    void addPictures(PictureShop &shop) const;

private:
    static QString pictureFile(const QString &picture) { return picture + QLatin1String(".png"); }
    QJsonObject themeItem(const Theme &theme, const QString &origin, bool priceZone) const;

    QJsonArray m_banners;
    QJsonObject m_activity;
    QJsonObject m_flashSale;
    qint64 m_flashDurationSeconds = 0;
    qint64 m_flashBreakSeconds = 0;
    std::vector<FlashProduct> m_flashProducts;
    std::vector<Theme> m_themes;
    std::vector<Theme> m_priceZones;
};
