#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

class PictureShop;

// The store's goods: departments and products, read from catalog.json. Prices are kept as the texts
// with two decimals that travel on the wire.
class Catalog {
public:
    struct Category {
        QString catalogId;
        QString catalogName;
        int isDeleted = 0;
    };
    struct Product {
        qint64 productId = 0;
        QString title;
        QString catalogId;
        QString marketPrice;
        QString basePrice;
        QString recommend;
        int praiseCount = 0;
    };

    static std::optional<Catalog> load(const QString &path, QString *error);

    const std::vector<Category> &categories() const { return m_categories; }
    // In the order the store recommends them.
    const std::vector<Product> &products() const { return m_products; }
    const Product *product(qint64 productId) const;

    // One item of a product list (recommendations, themes, catalog and tag lists).
    static QJsonObject listItem(const Product &product, const QString &origin);
    static QString pictureFile(const Product &product);
    // The tiles of the home feed's catalog strip, deleted ones included (the client drops them).
    QJsonArray categoryTiles(const QString &origin) const;
    void addPictures(PictureShop &shop) const;

private:
    std::vector<Category> m_categories;
    std::vector<Product> m_products;
    QHash<qint64, qsizetype> m_indexById;
};
