/*
 * Reads the store's catalog data file into departments and products, refusing the whole file at
 * the first product that breaks a rule. It keeps an index from product id to position in the
 * product list. The loaded catalog turns products and departments into the JSON items the store's
 * replies carry, with picture addresses built by MediaRoutes. It also registers a picture for each
 * with the picture shop, under the same file names those addresses use.
 */
#include "Catalog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSize>

#include "DataFile.h"
#include "MediaRoutes.h"
#include "PictureShop.h"

namespace {

bool isPriceText(const QString &text)
{
    // Digits, a dot and exactly two digits: "12.50" passes, while "12.5", "12" and "-1.00" do not.
    // The pattern is static, so it is compiled once.
    static const QRegularExpression price(QStringLiteral("^\\d+\\.\\d\\d$"));
    return price.match(text).hasMatch();
}

Catalog::Product productFrom(const QJsonObject &item)
{
    // Missing or mistyped fields come back from QJsonValue as 0 or empty text. load then refuses
    // that for the id, title, catalogId and prices; recommend and praiseCount are taken as they
    // come.
    return {item.value(QLatin1String("productId")).toInteger(),
            item.value(QLatin1String("title")).toString(),
            item.value(QLatin1String("catalogId")).toString(),
            item.value(QLatin1String("marketPrice")).toString(),
            item.value(QLatin1String("basePrice")).toString(),
            item.value(QLatin1String("recommend")).toString(),
            item.value(QLatin1String("praiseCount")).toInt()};
}

QString categoryPictureFile(const Catalog::Category &category)
{
    return QStringLiteral("catalog-%1.png").arg(category.catalogId);
}

}  // namespace

// error must point to a string; every failure sets it to a message naming the path.
std::optional<Catalog> Catalog::load(const QString &path, QString *error)
{
    const std::optional<QJsonObject> data = readDataFile(path, error);
    if (!data) return std::nullopt;
    Catalog catalog;
    QHash<QString, bool> knownCategories;
    // Departments are taken without checks; a repeated catalogId is stored twice but counts once
    // as known.
    for (const QJsonValue &value : data->value(QLatin1String("categories")).toArray()) {
        const QJsonObject item = value.toObject();
        catalog.m_categories.push_back({item.value(QLatin1String("catalogId")).toString(),
                                        item.value(QLatin1String("catalogName")).toString(),
                                        item.value(QLatin1String("isDeleted")).toInt()});
        knownCategories.insert(catalog.m_categories.back().catalogId, true);
    }
    for (const QJsonValue &value : data->value(QLatin1String("products")).toArray()) {
        const Product product = productFrom(value.toObject());
        // The lookup in m_indexById refuses a repeated id: two items with productId 7 stop the
        // load at the second one.
        const bool valid = product.productId > 0 && !product.title.isEmpty() &&
                           knownCategories.contains(product.catalogId) && isPriceText(product.marketPrice) &&
                           isPriceText(product.basePrice) && !catalog.m_indexById.contains(product.productId);
        if (!valid) {
            *error =
                QStringLiteral(
                    "%1: product %2 needs a new id, a title, a known catalogId and prices "
                    "written with two decimals")
                    .arg(path,
                         QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact)));
            return std::nullopt;
        }
        // The index is recorded before push_back, so size() is the new product's position; the
        // first product gets 0.
        catalog.m_indexById.insert(product.productId, qsizetype(catalog.m_products.size()));
        catalog.m_products.push_back(product);
    }
    // Also reached when the products array is missing, since a missing value reads as an empty
    // array.
    if (catalog.m_products.empty()) {
        *error = QStringLiteral("%1: no products").arg(path);
        return std::nullopt;
    }
    return catalog;
}

const Catalog::Product *Catalog::product(qint64 productId) const
{
    const auto found = m_indexById.constFind(productId);
    // Null for an unknown id; otherwise a pointer into m_products.
    return found == m_indexById.cend() ? nullptr : &m_products[size_t(*found)];
}

QJsonObject Catalog::listItem(const Product &product, const QString &origin)
{
    // isPraise is always 0, because a product list item here carries no per-user state.
    return {{QStringLiteral("productId"), product.productId},
            {QStringLiteral("imageUrl"), MediaRoutes::pictureAddress(origin, pictureFile(product))},
            {QStringLiteral("title"), product.title},
            {QStringLiteral("isPraise"), 0},
            {QStringLiteral("praiseCount"), product.praiseCount},
            {QStringLiteral("marketPrice"), product.marketPrice},
            {QStringLiteral("basePrice"), product.basePrice},
            {QStringLiteral("recommend"), product.recommend}};
}

QString Catalog::pictureFile(const Product &product)
{
    return QStringLiteral("product-%1.jpg").arg(product.productId);
}

QJsonArray Catalog::categoryTiles(const QString &origin) const
{
    QJsonArray tiles;
    for (const Category &category : m_categories) {
        tiles.append(QJsonObject{
            {QStringLiteral("catalogId"), category.catalogId},
            {QStringLiteral("catalogName"), category.catalogName},
            {QStringLiteral("imageUrl"), MediaRoutes::pictureAddress(origin, categoryPictureFile(category))},
            {QStringLiteral("isDeleted"), category.isDeleted}});
    }
    return tiles;
}

void Catalog::addPictures(PictureShop &shop) const
{
    // Product pictures are 480 by 480 with the title drawn on them; department pictures are 160 by
    // 160 with no text.
    for (const Product &product : m_products) shop.add(pictureFile(product), QSize(480, 480), product.title);
    // The catalog strip writes each name over its tile.
    for (const Category &category : m_categories)
        shop.add(categoryPictureFile(category), QSize(160, 160), QString());
}
