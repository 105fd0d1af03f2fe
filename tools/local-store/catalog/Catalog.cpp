/*
 * Loads catalog.json into category, subcategory, tag and product lists, checks them against each
 * other, and serves lookups and JSON list items from them. load fills the lists in a fixed order,
 * categories then subcategories, tags, hot-search words and products, because each later part is
 * checked against ids gathered from the earlier ones. Products are found by id through an index of
 * their places in m_products. Lookups by catalog or tag id try catalogs first, which works because
 * load refuses a tag whose id any catalog has. Picture names are built here and given to
 * PictureShop and MediaRoutes, so the two sides always agree.
 */
#include "catalog/Catalog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSize>

#include "catalog/DataFile.h"
#include "media/MediaRoutes.h"
#include "media/PictureShop.h"

namespace {

// Tiles carry no text; only the big header pictures write the name (see addPictures).
const QSize tilePicture(160, 160);
const QSize bigPicture(750, 375);  // list headers are half as high as wide

// True only for digits, a dot and exactly two digits: "12.50" passes, while "12.5", "12" and
// "12.500" fail.
bool isPriceText(const QString &text)
{
    static const QRegularExpression price(QStringLiteral("^\\d+\\.\\d\\d$"));
    return price.match(text).hasMatch();
}

// A missing key, or one that holds no string, gives an empty text, which the checks in load then
// refuse where an id is needed.
QString text(const QJsonObject &item, const char *key) { return item.value(QLatin1String(key)).toString(); }

Catalog::Category categoryFrom(const QJsonObject &item)
{
    return {text(item, "catalogId"), text(item, "catalogName"), text(item, "pid"), text(item, "recommend"),
            item.value(QLatin1String("isDeleted")).toInt()};
}

Catalog::Product productFrom(const QJsonObject &item)
{
    QStringList tags;
    for (const QJsonValue &tag : item.value(QLatin1String("tags")).toArray()) tags.append(tag.toString());
    return {item.value(QLatin1String("productId")).toInteger(),
            text(item, "title"),
            text(item, "catalogId"),
            text(item, "subCatalogId"),
            text(item, "marketPrice"),
            text(item, "basePrice"),
            text(item, "recommend"),
            item.value(QLatin1String("praiseCount")).toInt(),
            tags};
}

Catalog::Tag tagFrom(const QJsonObject &item)
{
    return {text(item, "tagId"), text(item, "tag"), text(item, "description"), text(item, "tagColor"),
            item.value(QLatin1String("isDeleted")).toInt()};
}

QString compact(const QJsonObject &item)
{
    return QString::fromUtf8(QJsonDocument(item).toJson(QJsonDocument::Compact));
}

// A category's tile and header picture share this name, so the ids in the names must not collide;
// load keeps catalog and tag ids apart, and the two prefixes differ anyway.
QString categoryPictureFile(const QString &id) { return QStringLiteral("catalog-%1.png").arg(id); }
QString tagPictureFile(const QString &id) { return QStringLiteral("tag-%1.png").arg(id); }
// Derives the header picture from the tile picture, e.g. "catalog-12.png" becomes
// "catalog-12-big.png".
QString bigPictureFile(const QString &file)
{
    return QString(file).replace(QLatin1String(".png"), QLatin1String("-big.png"));
}

// Case-insensitive substring test, so "shoe" is found in the title "Red Shoes" or in a tag
// "Shoes".
bool holds(const Catalog::Product &product, const QString &word)
{
    if (product.title.contains(word, Qt::CaseInsensitive)) return true;
    for (const QString &tag : product.tags)
        if (tag.contains(word, Qt::CaseInsensitive)) return true;
    return false;
}

// Reads catalog.json's parts, remembering the first thing wrong so the store can refuse to start with
// a message that says what to fix.
class Reader {
public:
    Reader(const QString &path, QString *error) : m_path(path), m_error(error) {}

    // Only the first failure's message is kept; later ones still mark the reader failed. Returns
    // the test's result so a caller can skip the item.
    bool check(bool valid, const QString &what, const QJsonObject &item)
    {
        if (!valid && !m_failed) *m_error = QStringLiteral("%1: %2 %3").arg(m_path, what, compact(item));
        m_failed = m_failed || !valid;
        return valid;
    }
    bool failed() const { return m_failed; }

private:
    QString m_path;
    QString *m_error;
    bool m_failed = false;
};

}  // namespace

// Every bad item is checked and counted, but the message names only the first. Items that fail a
// check are still stored; that does not matter because load then returns nullopt.
std::optional<Catalog> Catalog::load(const QString &path, QString *error)
{
    const std::optional<QJsonObject> data = readDataFile(path, error);
    if (!data) return std::nullopt;
    Reader reader(path, error);
    Catalog catalog;
    // A first-level id maps to itself and a second-level id maps to its pid, so parents.value(x)
    // == x is how the code tests for a first-level catalog.
    QHash<QString, QString> parents;  // every catalog id, with its first-level catalog
    for (const QJsonValue &value : data->value(QLatin1String("categories")).toArray()) {
        const Category category = categoryFrom(value.toObject());
        // Both levels share one id space: a category id must not repeat across categories or
        // subcategories.
        reader.check(!category.catalogId.isEmpty() && !parents.contains(category.catalogId),
                     QStringLiteral("a category needs a new catalogId:"), value.toObject());
        parents.insert(category.catalogId, category.catalogId);
        catalog.m_categories.push_back(category);
    }
    for (const QJsonValue &value : data->value(QLatin1String("subcategories")).toArray()) {
        const Category category = categoryFrom(value.toObject());
        // The pid's entry must map to itself, i.e. it must be a first-level id read above.
        // Subcategories are read only after all categories, so their pids can all be found.
        reader.check(!category.catalogId.isEmpty() && !parents.contains(category.catalogId) &&
                         parents.value(category.pid) == category.pid && !category.pid.isEmpty(),
                     QStringLiteral("a subcategory needs a new catalogId and a first-level pid:"),
                     value.toObject());
        parents.insert(category.catalogId, category.pid);
        catalog.m_subcategories.push_back(category);
    }
    // Products name their tags by text, not by id, so the texts are collected for the product
    // check.
    QHash<QString, bool> tagTexts;
    for (const QJsonValue &value : data->value(QLatin1String("tags")).toArray()) {
        const Tag tag = tagFrom(value.toObject());
        // A tag's id must differ from every catalog id and from earlier tags. This lets productsOf
        // and listHeader try catalogs first without hiding a tag.
        reader.check(!tag.tagId.isEmpty() && !tag.tag.isEmpty() && !parents.contains(tag.tagId) &&
                         !catalog.tag(tag.tagId),
                     QStringLiteral("a tag needs a text and an id that no catalog or tag has:"),
                     value.toObject());
        tagTexts.insert(tag.tag, true);
        catalog.m_tags.push_back(tag);
    }
    for (const QJsonValue &value : data->value(QLatin1String("hotSearch")).toArray())
        catalog.m_hotSearch.append(value.toString());
    for (const QJsonValue &value : data->value(QLatin1String("products")).toArray()) {
        const Product product = productFrom(value.toObject());
        // The catalogId must map to itself (first level), and the subCatalogId must map to that
        // catalogId while being a different id. For example, catalogId "1" with subCatalogId "11"
        // whose pid is "1" passes; subCatalogId "21" under pid "2" fails.
        bool valid = product.productId > 0 && !product.title.isEmpty() &&
                     parents.value(product.catalogId) == product.catalogId &&
                     parents.value(product.subCatalogId) == product.catalogId &&
                     product.subCatalogId != product.catalogId && isPriceText(product.marketPrice) &&
                     isPriceText(product.basePrice) && !catalog.m_indexById.contains(product.productId);
        for (const QString &tag : product.tags) valid = valid && tagTexts.contains(tag);
        // A refused product is left out of the index and the list, so ids stay unique among the
        // ones kept.
        if (!reader.check(valid,
                          QStringLiteral("a product needs a new id, a title, a known catalogId with one of "
                                         "its subCatalogIds, known tags and prices written with two "
                                         "decimals:"),
                          value.toObject()))
            continue;
        // The index is the position the product is about to take, so product() can go straight to
        // it.
        catalog.m_indexById.insert(product.productId, qsizetype(catalog.m_products.size()));
        catalog.m_products.push_back(product);
    }
    if (reader.failed()) return std::nullopt;
    // An empty product list is refused even when every other part was valid.
    if (catalog.m_products.empty()) {
        *error = QStringLiteral("%1: no products").arg(path);
        return std::nullopt;
    }
    return catalog;
}

// Deleted subcategories are left out. An unknown or first-level-less pid simply matches nothing
// and gives an empty list.
std::vector<Catalog::Category> Catalog::children(const QString &pid) const
{
    std::vector<Category> found;
    for (const Category &category : m_subcategories)
        if (category.pid == pid && !category.isDeleted) found.push_back(category);
    return found;
}

const Catalog::Product *Catalog::product(qint64 productId) const
{
    const auto found = m_indexById.constFind(productId);
    // The pointer points into m_products and is only valid while this Catalog exists.
    return found == m_indexById.cend() ? nullptr : &m_products[size_t(*found)];
}

// Catalogue order is the recommended order, so this is every product in the order it was read.
Catalog::Products Catalog::recommended() const
{
    Products all;
    for (const Product &product : m_products) all.push_back(&product);
    return all;
}

const Catalog::Tag *Catalog::tag(const QString &tagId) const
{
    for (const Tag &tag : m_tags)
        if (tag.tagId == tagId) return &tag;
    return nullptr;
}

const Catalog::Category *Catalog::category(const QString &catalogId) const
{
    // First-level catalogs are searched before second-level ones; the ids cannot repeat across the
    // two lists (see load).
    for (const auto *list : {&m_categories, &m_subcategories})
        for (const Category &category : *list)
            if (category.catalogId == catalogId) return &category;
    return nullptr;
}

std::optional<Catalog::Products> Catalog::productsOf(const QString &id) const
{
    // An id is taken as a catalog first and as a tag only when no catalog has it.
    const Category *catalog = category(id);
    const Tag *interest = catalog ? nullptr : tag(id);
    if (!catalog && !interest) return std::nullopt;
    Products found;
    for (const Product &product : m_products) {
        // For a first-level id, products match through their catalogId; for a second-level id,
        // through their subCatalogId. Tags match by their text, because products store tag texts.
        const bool belongs = catalog ? (product.catalogId == id || product.subCatalogId == id)
                                     : product.tags.contains(interest->tag);
        if (belongs) found.push_back(&product);
    }
    return found;
}

// Unknown tag ids are dropped. If every given id is unknown, no texts remain and nothing matches,
// unlike an empty tagIds, which returns all products.
Catalog::Products Catalog::productsWithAnyTag(const QStringList &tagIds) const
{
    if (tagIds.isEmpty()) return recommended();
    QStringList texts;
    for (const QString &tagId : tagIds)
        if (const Tag *known = tag(tagId)) texts.append(known->tag);
    Products found;
    for (const Product &product : m_products) {
        const bool carries = std::any_of(texts.cbegin(), texts.cend(), [&product](const QString &text) {
            return product.tags.contains(text);
        });
        if (carries) found.push_back(&product);
    }
    return found;
}

Catalog::Products Catalog::search(const QString &keyword) const
{
    // Splits on runs of whitespace and drops empty pieces, so "  red   shoe " gives the words
    // "red" and "shoe".
    const QStringList words = keyword.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    Products found;
    if (words.isEmpty()) return found;
    for (const Product &product : m_products) {
        // Each word must be found on its own, in the title or in some tag; different words may
        // match different places.
        const bool matches = std::all_of(words.cbegin(), words.cend(),
                                         [&product](const QString &word) { return holds(product, word); });
        if (matches) found.push_back(&product);
    }
    return found;
}

std::optional<QJsonObject> Catalog::listHeader(const QString &id, const QString &origin) const
{
    QString name, recommend, picture;
    // Catalogs take precedence over tags, matching productsOf. So whenever productsOf accepts an
    // id, this also returns a header for it.
    if (const Category *catalog = category(id)) {
        name = catalog->catalogName;
        recommend = catalog->recommend;
        picture = categoryPictureFile(id);
    } else if (const Tag *interest = tag(id)) {
        name = interest->tag;
        recommend = interest->description;
        picture = tagPictureFile(id);
    } else {
        return std::nullopt;
    }
    return QJsonObject{
        {QStringLiteral("catalogName"), name},
        {QStringLiteral("recommend"), recommend},
        {QStringLiteral("imageUrl"), MediaRoutes::pictureAddress(origin, picture)},
        {QStringLiteral("imageUrlBig"), MediaRoutes::pictureAddress(origin, bigPictureFile(picture))}};
}

// isPraise is always 0 here; the list items carry no per-shopper like state.
QJsonObject Catalog::listItem(const Product &product, const QString &origin)
{
    return {{QStringLiteral("productId"), product.productId},
            {QStringLiteral("imageUrl"), MediaRoutes::pictureAddress(origin, pictureFile(product))},
            {QStringLiteral("title"), product.title},
            {QStringLiteral("isPraise"), 0},
            {QStringLiteral("praiseCount"), product.praiseCount},
            {QStringLiteral("marketPrice"), product.marketPrice},
            {QStringLiteral("basePrice"), product.basePrice},
            {QStringLiteral("recommend"), product.recommend}};
}

// Takes the half-open range [first, end). Callers must keep it within products, because indexes
// are not checked.
QJsonArray Catalog::listItems(const Products &products, qint64 first, qint64 end, const QString &origin)
{
    QJsonArray items;
    for (qint64 i = first; i < end; ++i) items.append(listItem(*products[size_t(i)], origin));
    return items;
}

QString Catalog::pictureFile(const Product &product)
{
    return QStringLiteral("product-%1.jpg").arg(product.productId);
}

QJsonArray Catalog::categoryTiles(const QString &origin) const
{
    QJsonArray tiles;
    for (const Category &category : m_categories) {
        tiles.append(
            QJsonObject{{QStringLiteral("catalogId"), category.catalogId},
                        {QStringLiteral("catalogName"), category.catalogName},
                        {QStringLiteral("imageUrl"),
                         MediaRoutes::pictureAddress(origin, categoryPictureFile(category.catalogId))},
                        {QStringLiteral("isDeleted"), category.isDeleted}});
    }
    return tiles;
}

QJsonObject Catalog::catalogItem(const Category &category, const QString &origin)
{
    const QString picture = categoryPictureFile(category.catalogId);
    return {{QStringLiteral("catalogId"), category.catalogId},
            {QStringLiteral("catalogName"), category.catalogName},
            {QStringLiteral("imageUrl"), MediaRoutes::pictureAddress(origin, picture)},
            {QStringLiteral("imageUrlBig"), MediaRoutes::pictureAddress(origin, bigPictureFile(picture))},
            {QStringLiteral("isDeleted"), category.isDeleted},
            {QStringLiteral("pid"), category.pid.isEmpty() ? QStringLiteral("0") : category.pid}};
}

// The tag must be one this catalog holds, because the result of productsOf is dereferenced without
// a check. The id resolves to the tag because no catalog shares it.
QJsonObject Catalog::tagItem(const Tag &tag, const QString &origin) const
{
    return {{QStringLiteral("tagId"), tag.tagId},
            {QStringLiteral("tag"), tag.tag},
            {QStringLiteral("description"), tag.description},
            {QStringLiteral("imageUrl"), MediaRoutes::pictureAddress(origin, tagPictureFile(tag.tagId))},
            {QStringLiteral("productCounts"), qint64(productsOf(tag.tagId)->size())},
            {QStringLiteral("isDeleted"), tag.isDeleted},
            {QStringLiteral("isSelect"), 0},
            {QStringLiteral("tagColor"), tag.tagColor}};
}

void Catalog::addPictures(PictureShop &shop) const
{
    // Product pictures are 480 by 480 and carry the title.
    for (const Product &product : m_products) shop.add(pictureFile(product), QSize(480, 480), product.title);
    // The catalog strip, the search page's grid and the tag choosers write each name by its tile; the
    // large pictures behind the lists' headers carry it.
    for (const auto *list : {&m_categories, &m_subcategories}) {
        for (const Category &category : *list) {
            const QString picture = categoryPictureFile(category.catalogId);
            shop.add(picture, tilePicture, QString());
            shop.add(bigPictureFile(picture), bigPicture, category.catalogName);
        }
    }
    for (const Tag &tag : m_tags) {
        shop.add(tagPictureFile(tag.tagId), tilePicture, QString());
        shop.add(bigPictureFile(tagPictureFile(tag.tagId)), bigPicture, tag.tag);
    }
}
