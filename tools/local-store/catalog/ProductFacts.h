#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "catalog/Catalog.h"

class PictureShop;

// What the store tells about one product beyond its list item: its SKU properties and SKUs with their
// prices and stock, pictures, buy tags, parameters, detail pictures, add-on offer and reviews. None
// of it is in the data files: it is derived from the product's id and category, so every run and
// every store shows the same page for the same product.
class ProductFacts {
public:
    struct Value {
        qint64 valueId = 0;
        QString name;
    };
    struct Property {
        qint64 proId = 0;
        QString proName;
        std::vector<Value> values;
    };
    struct Sku {
        QString skuProps;  // "proId:valueId;proId:valueId", properties in order
        qint64 priceFen = 0;
        int stock = 0;
        QString pictureFile;  // empty: the product's own picture
    };
    struct DetailPicture {
        QString file;
        int width = 0;
        int height = 0;
    };

    explicit ProductFacts(const Catalog::Product &product);

    const Catalog::Product &product() const { return m_product; }
    const std::vector<Property> &properties() const { return m_properties; }
    const std::vector<Sku> &skus() const { return m_skus; }
    // The SKU of a complete key; none for a key that names no SKU of the product.
    const Sku *sku(const QString &skuProps) const;
    // The stock a key stands for: its SKU's, or for a key that leaves properties unchosen (value id 0)
    // the stock of every SKU it may still become. None for a key that fits none of the product's SKUs.
    std::optional<int> stockFor(const QString &skuProps) const;
    int totalStock() const;
    // From now on each SKU's stock is what `stockOf` tells of it (what one shopper may buy of it now).
    void applyStock(const std::function<int(const Sku &)> &stockOf);

    QString postPrice() const;
    qint64 postFen() const;
    qint64 vendorId() const { return 1 + m_product.productId % 5; }
    // Food is not taken back; everything else may be returned or exchanged.
    bool backapp() const { return m_product.catalogId != QLatin1String("104"); }
    bool addOn() const { return m_addOn; }
    // "颜色:经典黑 尺码:M" for a complete key of the product.
    QString skuDescription(const QString &skuProps) const;
    int reviewCount() const { return m_reviewCount; }

    // The answers' parts; every address points at `origin`.
    QJsonObject productItem(const QString &origin) const;
    QJsonArray topPictures(const QString &origin) const;
    QJsonArray buyTags() const;
    QJsonArray parameters() const;
    QJsonArray detailPictures(const QString &origin) const;
    // The add-on offer of the products that have one: so much off when such goods come to so much, in
    // the cart and in an order alike (PriceRule).
    static constexpr qint64 kAddOnThresholdFen = 10000;
    static constexpr qint64 kAddOnDiscountFen = 2000;
    static QString addOnTitle();
    static QString addOnDescription();
    // plusType, plusAllPrice, plusTitle, plusPrice and plusDesc, for the top level of the detail reply.
    void insertAddOn(QJsonObject &reply) const;
    QJsonArray propertyList() const;
    QJsonArray skuList(const QString &origin) const;
    // Reviews [first, first + count), newest first; fewer past the end.
    QJsonArray reviews(const QString &origin, qint64 first, qint64 count) const;
    // The picture-text page the product's descriptionUrl opens.
    QByteArray descriptionPage(const QString &origin) const;

    static QString descriptionAddress(const QString &origin, qint64 productId);
    // Every picture the facts of `catalog`'s products point at.
    static void addPictures(const Catalog &catalog, PictureShop &shop);

private:
    Catalog::Product m_product;
    std::vector<Property> m_properties;
    std::vector<Sku> m_skus;
    std::vector<DetailPicture> m_detailPictures;
    QStringList m_extraPictures;
    QStringList m_tags;
    QString m_unit;
    int m_reviewCount = 0;
    bool m_addOn = false;
};
