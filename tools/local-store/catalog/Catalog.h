#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class PictureShop;

// The store's goods: departments in two levels, products, the interest tags shoppers choose and the
// words of the hot search, read from catalog.json. Prices are kept as the texts with two decimals
// that travel on the wire.
class Catalog {
public:
    struct Category {
        QString catalogId;
        QString catalogName;
        QString pid;  // the first-level catalog of a second-level one; empty for a first-level one
        QString recommend;
        int isDeleted = 0;
    };
    struct Product {
        qint64 productId = 0;
        QString title;
        QString catalogId;
        QString subCatalogId;
        QString marketPrice;
        QString basePrice;
        QString recommend;
        int praiseCount = 0;
        QStringList tags;  // the texts of the interest tags it carries
    };
    struct Tag {
        QString tagId;
        QString tag;
        QString description;
        QString tagColor;
        int isDeleted = 0;
    };
    using Products = std::vector<const Product *>;

    static std::optional<Catalog> load(const QString &path, QString *error);

    const std::vector<Category> &categories() const { return m_categories; }
    // A first-level catalog's second-level ones, in catalogue order; none for an unknown id.
    std::vector<Category> children(const QString &pid) const;
    // In the order the store recommends them.
    const std::vector<Product> &products() const { return m_products; }
    Products recommended() const;
    const Product *product(qint64 productId) const;
    const std::vector<Tag> &tags() const { return m_tags; }
    const Tag *tag(const QString &tagId) const;
    const QStringList &hotSearch() const { return m_hotSearch; }

    // The products of a catalog of either level or of an interest tag, by its id; nullopt when the id
    // names none of them.
    std::optional<Products> productsOf(const QString &id) const;
    // The products carrying any of the tags; all of them when no tag is given.
    Products productsWithAnyTag(const QStringList &tagIds) const;
    // The products whose title or tags hold every word of `keyword` (blank-separated, letters in any
    // case); none for a keyword of blanks.
    Products search(const QString &keyword) const;
    // What a list of `id` (a catalog of either level or an interest tag) shows above its products:
    // its name, slogan and pictures; nullopt for an unknown id.
    std::optional<QJsonObject> listHeader(const QString &id, const QString &origin) const;

    // One item of a product list (recommendations, themes, catalog, tag and search lists).
    static QJsonObject listItem(const Product &product, const QString &origin);
    static QJsonArray listItems(const Products &products, qint64 first, qint64 end, const QString &origin);
    static QString pictureFile(const Product &product);
    // The tiles of the home feed's catalog strip, deleted ones included (the client drops them).
    QJsonArray categoryTiles(const QString &origin) const;
    // One catalog of the search page's menus.
    static QJsonObject catalogItem(const Category &category, const QString &origin);
    // One interest tag of the tag choosers, with the number of products it carries.
    QJsonObject tagItem(const Tag &tag, const QString &origin) const;
    void addPictures(PictureShop &shop) const;

private:
    const Category *category(const QString &catalogId) const;

    std::vector<Category> m_categories;
    std::vector<Category> m_subcategories;
    std::vector<Product> m_products;
    std::vector<Tag> m_tags;
    QStringList m_hotSearch;
    QHash<qint64, qsizetype> m_indexById;
};
