/*
 * Derives repeatable details of a catalog product from its id, department and market price, and
 * renders them as JSON and HTML for the product pages: properties, SKUs with prices, stock and
 * pictures, tags, parameters, reviews and a description page. The constructor seeds one small
 * xor-shift generator with the product id and makes every draw in a fixed order, so a product gets
 * the same facts each time; adding, removing or reordering a draw changes the data of every
 * product. applyStock replaces the generated stock. addPictures registers with the PictureShop the
 * picture files these facts name, built with the same naming as the constructor and reviews().
 */
#include "catalog/ProductFacts.h"

#include <QSize>

#include <algorithm>
#include <array>

#include "platform/foundation/Money.h"

#include "media/MediaRoutes.h"
#include "media/PictureShop.h"

namespace {

// A small generator with a fixed sequence per seed, so facts do not depend on the standard library's
// distributions.
class Dice {
public:
    // The seed is mixed before use, so neighbouring ids do not start from neighbouring states.
    explicit Dice(quint64 seed) : m_state(seed * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {}
    // Returns a value from 0 to n-1; n must be positive because it is used as a modulus.
    int below(int n)
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return int(m_state % quint64(n));
    }

private:
    quint64 m_state;
};

struct PropertyKind {
    qint64 proId;
    const char *name;
    QStringList values;
};

const std::array<PropertyKind, 9> &propertyKinds()
{
    // Departments refer to these kinds by index, and index 0 is the kind whose SKUs get pictures
    // of their own. A kind may hold at most 99 values, because value ids are proId*100 plus the
    // position.
    static const std::array<PropertyKind, 9> kinds{{
        {11, "颜色", {"经典黑", "珍珠白", "雾霾蓝", "樱花粉", "橄榄绿", "燕麦色", "酒红", "藏青"}},
        {12, "尺码", {"S", "M", "L", "XL", "XXL", "XXXL"}},
        {13, "规格", {"标准装", "加大装", "礼盒装", "家庭装", "旅行装"}},
        {14, "容量", {"30ml", "50ml", "100ml", "200ml"}},
        {15, "口味", {"原味", "海盐", "抹茶", "蜂蜜", "黑糖"}},
        {16, "版本", {"标准版", "升级版", "尊享版"}},
        {17, "尺寸", {"1.5米", "1.8米", "2.0米"}},
        {18, "年龄段", {"0-6个月", "6-12个月", "1-3岁", "3-6岁"}},
        {19, "款式", {"基础款", "经典款", "限定款"}},
    }};
    return kinds;
}

// Which properties a department's goods have (indexes into propertyKinds), and their unit.
struct Department {
    // A product uses the first one to three of these, depending on its id.
    std::array<int, 3> kinds;
    const char *unit;
};

Department department(const QString &catalogId)
{
    static const QHash<QString, Department> departments{
        {"101", {{0, 1, 8}, "件"}}, {"102", {{2, 3, 8}, "盒"}}, {"103", {{0, 6, 8}, "套"}},
        {"104", {{4, 2, 8}, "袋"}}, {"105", {{7, 0, 8}, "件"}}, {"106", {{0, 5, 8}, "台"}},
        {"107", {{0, 1, 8}, "件"}}, {"108", {{0, 2, 8}, "个"}}};
    // A catalog id not in the table falls back to a default department.
    return departments.value(catalogId, Department{{2, 8, 0}, "件"});
}

// Tags are picked by index modulo 6, so this pool must keep six entries.
const QStringList tagPool{"正品保障", "七天无理由退货", "48小时发货", "赠运费险", "专柜同款", "品质严选"};
const QStringList placePool{"浙江杭州", "广东广州", "江苏苏州", "上海", "福建厦门", "山东青岛"};
const QStringList namePool{"小鹿乱撞", "阿木", "一颗柠檬", "Sunny", "南风知我意", "大橙子", "momo", "路人甲"};
const QStringList reviewPool{
    "质量很好，和描述的一样，物流也快。",
    "第二次买了，家里人都说好用，会继续回购。",
    "颜色很正，做工细致，包装也很用心，送人很有面子。",
    "性价比高，比商场便宜不少。",
    "一般般吧，没有想象中那么好，不过这个价格也可以接受了。",
    "收到货第一时间试了，尺寸刚好，面料舒服透气，夏天穿正合适，推荐给大家！",
    "客服态度很好，有问必答。",
    "好评！",
};
// reviews() draws file numbers from 1 up to these counts, and addPictures registers exactly that
// many files.
constexpr int reviewPhotos = 12;
constexpr int avatars = 8;
// Reviews are dated back from here, one every few hours.
constexpr qint64 newestReviewMs = 1'450'000'000'000;

QString reviewPhotoFile(int k) { return QStringLiteral("review-photo-%1.jpg").arg(k); }
QString avatarFile(int k) { return QStringLiteral("avatar-%1.png").arg(k); }

// Builds skuProps text in property order, e.g. "11:1101;12:1203".
QString keyOf(const std::vector<std::pair<qint64, qint64>> &pairs)
{
    QStringList parts;
    for (const auto &[proId, valueId] : pairs) parts.append(QStringLiteral("%1:%2").arg(proId).arg(valueId));
    return parts.join(QLatin1Char(';'));
}

qint64 fenOf(const QString &price)
{
    // A price that cannot be read falls back to a default-constructed Money.
    return platform::Money::ofYuanText(price).value_or(platform::Money()).fen();
}

}  // namespace

ProductFacts::ProductFacts(const Catalog::Product &product) : m_product(product)
{
    Dice dice(quint64(product.productId));
    const Department dept = department(product.catalogId);
    m_unit = QString::fromUtf8(dept.unit);

    // One to three properties: id 1001 gives 1001 % 3 = 2, so three.
    const int propertyCount = 1 + int(product.productId % 3);
    for (int p = 0; p < propertyCount; ++p) {
        const PropertyKind &kind = propertyKinds()[size_t(dept.kinds[size_t(p)])];
        Property property{kind.proId, QString::fromUtf8(kind.name), {}};
        // Between two and five values, but never more than the kind has.
        const int valueCount = std::min(int(kind.values.size()), 2 + dice.below(4));
        for (int v = 0; v < valueCount; ++v)
            property.values.push_back({kind.proId * 100 + v + 1, kind.values[v]});
        m_properties.push_back(std::move(property));
    }

    // Every combination of values is a SKU; later properties' values cost a little more each.
    std::vector<std::vector<std::pair<qint64, qint64>>> keys{{}};
    // Starts from one empty key, and each property multiplies the keys by its value count: two
    // colours and three sizes give six keys, the colour varying slowest.
    for (const Property &property : m_properties) {
        std::vector<std::vector<std::pair<qint64, qint64>>> longer;
        for (const auto &key : keys) {
            for (const Value &value : property.values) {
                auto next = key;
                next.emplace_back(property.proId, value.valueId);
                longer.push_back(std::move(next));
            }
        }
        keys = std::move(longer);
    }
    const qint64 baseFen = fenOf(product.marketPrice);
    for (const auto &key : keys) {
        // The price steps with the last property's value position: value id 1203 gives step 2,
        // i.e. 2000 fen above the market price.
        const qint64 step = key.back().second % 100 - 1;
        // About one SKU in eight has no stock; the others have 1 to 60.
        const bool soldOut = dice.below(8) == 0;
        // Only products whose first property is colour get SKU pictures, named after the product
        // and the colour value.
        const bool colour = key.front().first == propertyKinds()[0].proId;
        m_skus.push_back({keyOf(key), baseFen + step * 1000, soldOut ? 0 : 1 + dice.below(60),
                          colour
                              ? QStringLiteral("sku-%1-%2.jpg").arg(product.productId).arg(key.front().second)
                              : QString()});
    }

    // Two to eight detail pictures, each of one of four fixed sizes.
    const int details = 2 + dice.below(7);
    for (int k = 1; k <= details; ++k) {
        static const QSize sizes[] = {{750, 1000}, {750, 500}, {750, 750}, {750, 1200}};
        const QSize size = sizes[dice.below(4)];
        m_detailPictures.push_back(
            {QStringLiteral("detail-%1-%2.jpg").arg(product.productId).arg(k), size.width(), size.height()});
    }
    // One to three extra pictures, numbered from 2.
    const int extraPictures = 1 + dice.below(3);
    for (int k = 2; k <= 1 + extraPictures; ++k)
        m_extraPictures.append(QStringLiteral("product-%1-%2.jpg").arg(product.productId).arg(k));
    // id % 4 tags; tag k comes from pool entry 2k or 2k+1.
    for (int k = 0, n = int(product.productId % 4); k < n; ++k)
        m_tags.append(tagPool[(k * 2 + dice.below(2)) % 6]);
    m_tags.removeDuplicates();

    // Every fourth product id has the add-on offer.
    m_addOn = product.productId % 4 == 0;
    // The first product of the store has the longest review list; every ninth has none.
    m_reviewCount = product.productId == 1001 ? 200 : product.productId % 9 == 0 ? 0 : 3 + dice.below(60);
}

const ProductFacts::Sku *ProductFacts::sku(const QString &skuProps) const
{
    // Exact text match; null when no SKU has that text.
    const auto found = std::find_if(m_skus.begin(), m_skus.end(),
                                    [&skuProps](const Sku &sku) { return sku.skuProps == skuProps; });
    return found == m_skus.end() ? nullptr : &*found;
}

std::optional<int> ProductFacts::stockFor(const QString &skuProps) const
{
    // A part of the form "proId:0" matches any value of that property, so "11:1101;12:0" adds up
    // every size of colour 1101. The result is none when the number of parts differs from the
    // number of properties, or when no SKU fits.
    const QStringList asked = skuProps.split(QLatin1Char(';'));
    if (asked.size() != qsizetype(m_properties.size())) return std::nullopt;
    std::optional<int> stock;
    for (const Sku &sku : m_skus) {
        const QStringList pairs = sku.skuProps.split(QLatin1Char(';'));
        bool fits = true;
        for (qsizetype i = 0; i < pairs.size() && fits; ++i) {
            const QString proId = QString::number(m_properties[size_t(i)].proId);
            // Parts are matched by position, so they must come in the order of the properties.
            fits = asked[i] == pairs[i] || asked[i] == proId + QLatin1String(":0");
        }
        if (fits) stock = stock.value_or(0) + sku.stock;
    }
    return stock;
}

int ProductFacts::totalStock() const
{
    int total = 0;
    for (const Sku &sku : m_skus) total += sku.stock;
    return total;
}

// Every SKU's stock becomes what stockOf returns for it; totalStock, productItem and skuList then
// report that value.
void ProductFacts::applyStock(const std::function<int(const Sku &)> &stockOf)
{
    for (Sku &sku : m_skus) sku.stock = stockOf(sku);
}

// Whole yuan: postFen is 0 or 1000, so this gives "0" or "10".
QString ProductFacts::postPrice() const { return QString::number(postFen() / 100); }

// A market price of 9900 fen or more ships free; any other price pays 1000 fen.
qint64 ProductFacts::postFen() const { return fenOf(m_product.marketPrice) >= 9900 ? 0 : 1000; }

QString ProductFacts::skuDescription(const QString &skuProps) const
{
    QStringList pairs;
    const QStringList chosen = skuProps.split(QLatin1Char(';'));
    // Stops at the shorter of the properties and the chosen parts.
    for (size_t i = 0; i < m_properties.size() && i < size_t(chosen.size()); ++i) {
        // The value id is the text after ':'; an id the property does not have adds nothing, so an
        // unknown SKU gives a shorter or empty description.
        const qint64 valueId = chosen[qsizetype(i)].section(QLatin1Char(':'), 1).toLongLong();
        for (const Value &value : m_properties[i].values) {
            if (value.valueId == valueId)
                pairs.append(m_properties[i].proName + QLatin1Char(':') + value.name);
        }
    }
    return pairs.join(QLatin1Char(' '));
}

QString ProductFacts::addOnTitle() { return QStringLiteral("满减"); }

QString ProductFacts::addOnDescription() { return QStringLiteral("满100减20，可跨店使用"); }

QJsonObject ProductFacts::productItem(const QString &origin) const
{
    QJsonObject item = Catalog::listItem(m_product, origin);
    // buyMax is the stock of all SKUs together.
    item.insert(QStringLiteral("buyMax"), totalStock());
    item.insert(QStringLiteral("descriptionUrl"), descriptionAddress(origin, m_product.productId));
    item.insert(QStringLiteral("isSku"), 1);
    item.insert(QStringLiteral("unit"), m_unit);
    item.insert(QStringLiteral("vendorId"), vendorId());
    item.insert(QStringLiteral("postPrice"), postPrice());
    item.insert(QStringLiteral("isFlash"), 0);
    item.insert(QStringLiteral("isBackapp"), backapp() ? 1 : 0);
    return item;
}

QJsonArray ProductFacts::topPictures(const QString &origin) const
{
    QJsonArray list{QJsonObject{
        {QStringLiteral("imageUrl"), MediaRoutes::pictureAddress(origin, Catalog::pictureFile(m_product))},
        {QStringLiteral("isDeleted"), 0}}};
    for (const QString &file : m_extraPictures)
        list.append(QJsonObject{{QStringLiteral("imageUrl"), MediaRoutes::pictureAddress(origin, file)},
                                {QStringLiteral("isDeleted"), 0}});
    // A picture the store has taken down stays in the list, marked.
    list.append(QJsonObject{
        {QStringLiteral("imageUrl"), MediaRoutes::pictureAddress(origin, Catalog::pictureFile(m_product))},
        {QStringLiteral("isDeleted"), 1}});
    return list;
}

QJsonArray ProductFacts::buyTags() const
{
    QJsonArray list;
    for (const QString &tag : m_tags) list.append(QJsonObject{{QStringLiteral("buytag"), tag}});
    return list;
}

QJsonArray ProductFacts::parameters() const
{
    const auto row = [](const QString &name, const QJsonValue &value, const QString &unit) {
        return QJsonObject{{QStringLiteral("paramName"), name},
                           {QStringLiteral("paramValue"), value},
                           {QStringLiteral("paramUil"), unit}};
    };
    const qint64 id = m_product.productId;
    // Brand is the title's first word, and the rest follow from the id: 1001 gives a weight of 200
    // g (1001 % 7 = 0) and a shelf life of 36 months (1001 % 3 = 2).
    return QJsonArray{
        row(QStringLiteral("品牌"), m_product.title.section(QLatin1Char(' '), 0, 0), QString()),
        row(QStringLiteral("产地"), placePool[id % placePool.size()], QString()),
        row(QStringLiteral("重量"), int(200 + id % 7 * 150), QStringLiteral("g")),
        row(QStringLiteral("保质期"), int(12 + id % 3 * 12), QStringLiteral("个月")),
        row(QStringLiteral("包装"), QStringLiteral("单%1装").arg(m_unit), QString()),
    };
}

QJsonArray ProductFacts::detailPictures(const QString &origin) const
{
    QJsonArray list;
    for (const DetailPicture &picture : m_detailPictures)
        list.append(
            QJsonObject{{QStringLiteral("imageUrl"), MediaRoutes::pictureAddress(origin, picture.file)},
                        {QStringLiteral("imageWidth"), picture.width},
                        {QStringLiteral("imageHeight"), picture.height}});
    return list;
}

void ProductFacts::insertAddOn(QJsonObject &reply) const
{
    // The fields are always present: 0 and empty strings for a product without the offer.
    reply.insert(QStringLiteral("plusType"), m_addOn ? 1 : 0);
    reply.insert(QStringLiteral("plusAllPrice"),
                 m_addOn ? platform::Money::ofFen(kAddOnThresholdFen).yuan() : QString());
    reply.insert(QStringLiteral("plusPrice"),
                 m_addOn ? platform::Money::ofFen(kAddOnDiscountFen).yuan() : QString());
    reply.insert(QStringLiteral("plusTitle"), m_addOn ? addOnTitle() : QString());
    reply.insert(QStringLiteral("plusDesc"), m_addOn ? addOnDescription() : QString());
}

QJsonArray ProductFacts::propertyList() const
{
    QJsonArray list;
    for (const Property &property : m_properties) {
        QStringList names;
        QStringList ids;
        for (const Value &value : property.values) {
            names.append(value.name);
            ids.append(QString::number(value.valueId));
        }
        // Names and ids are two comma lists in the same order.
        list.append(QJsonObject{{QStringLiteral("proId"), property.proId},
                                {QStringLiteral("proName"), property.proName},
                                {QStringLiteral("proValueList"), names.join(QLatin1Char(','))},
                                {QStringLiteral("proValueIdList"), ids.join(QLatin1Char(','))}});
    }
    return list;
}

QJsonArray ProductFacts::skuList(const QString &origin) const
{
    QJsonArray list;
    for (const Sku &sku : m_skus) {
        // imageUrl is an empty string when the SKU has no picture.
        list.append(QJsonObject{
            {QStringLiteral("skuProps"), sku.skuProps},
            {QStringLiteral("marketPrice"), platform::Money::ofFen(sku.priceFen).yuan()},
            {QStringLiteral("buyMax"), sku.stock},
            {QStringLiteral("imageUrl"),
             sku.pictureFile.isEmpty() ? QString() : MediaRoutes::pictureAddress(origin, sku.pictureFile)}});
    }
    return list;
}

QJsonArray ProductFacts::reviews(const QString &origin, qint64 first, qint64 count) const
{
    QJsonArray list;
    // Indexes are clamped to 0 up to m_reviewCount, so a page past the end is empty.
    for (qint64 n = std::max<qint64>(first, 0); n < std::min<qint64>(first + count, m_reviewCount); ++n) {
        // Each review is seeded by product id and index, so any page is built without the earlier
        // ones and a review reads the same on every request.
        Dice dice(quint64(m_product.productId * 1000 + n));
        // The draws come in the order content, name, user id 20000–24999, level 0–5, avatar 1–8;
        // createTime steps back 13,000,000 ms per index.
        QJsonObject review{{QStringLiteral("content"), reviewPool[dice.below(int(reviewPool.size()))]},
                           {QStringLiteral("userName"), namePool[dice.below(int(namePool.size()))]},
                           {QStringLiteral("userId"), 20000 + dice.below(5000)},
                           {QStringLiteral("createTime"), newestReviewMs - n * 13'000'000},
                           {QStringLiteral("level"), dice.below(6)},
                           {QStringLiteral("profileImageUrl"),
                            MediaRoutes::pictureAddress(origin, avatarFile(1 + dice.below(avatars)))}};
        // Every third review has photos, up to six; a few others an empty list, the rest no list.
        if (n % 3 == 0 || n % 7 == 6) {
            QJsonArray photos;
            // Every third review gets one to six photos; the n % 7 == 6 ones get zero, i.e. an
            // empty array.
            for (int k = 0, shown = n % 3 == 0 ? 1 + dice.below(6) : 0; k < shown; ++k)
                photos.append(
                    MediaRoutes::pictureAddress(origin, reviewPhotoFile(1 + dice.below(reviewPhotos))));
            review.insert(QStringLiteral("imageUrlArray"), photos);
        }
        list.append(review);
    }
    return list;
}

QString ProductFacts::descriptionAddress(const QString &origin, qint64 productId)
{
    // productItem gives this as the descriptionUrl.
    return origin + QStringLiteral("/descriptions/%1.html").arg(productId);
}

QByteArray ProductFacts::descriptionPage(const QString &origin) const
{
    QString body;
    for (const DetailPicture &picture : m_detailPictures)
        body += QStringLiteral("<img src=\"%1\" style=\"width:100%%;display:block\">")
                    .arg(MediaRoutes::pictureAddress(origin, picture.file));
    // Title and recommendation are HTML-escaped; the picture tags go in as they were built.
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
               "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>%1</title>"
               "<style>body{margin:0;font-family:\"Noto Sans CJK SC\",sans-serif;color:#333333}"
               "h1{font-size:18px;margin:12px}p{font-size:14px;color:#555555;margin:0 12px 12px}</style>"
               "</head><body><h1>%1</h1><p>%2</p>%3</body></html>")
        .arg(m_product.title.toHtmlEscaped(), m_product.recommend.toHtmlEscaped(), body)
        .toUtf8();
}

void ProductFacts::addPictures(const Catalog &catalog, PictureShop &shop)
{
    // Review photos and avatars are registered once for all products, with the same file names
    // reviews() uses.
    for (int k = 1; k <= reviewPhotos; ++k)
        shop.add(reviewPhotoFile(k), QSize(480, 480), QStringLiteral("晒单"));
    for (int k = 1; k <= avatars; ++k)
        shop.add(avatarFile(k), QSize(120, 120), namePool[(k - 1) % namePool.size()]);
    for (const Catalog::Product &product : catalog.products()) {
        // Builds each product's facts again to learn its file names, which the fixed seeds make
        // the same as anywhere else.
        const ProductFacts facts(product);
        for (const QString &file : facts.m_extraPictures) shop.add(file, QSize(480, 480), product.title);
        for (const DetailPicture &picture : facts.m_detailPictures)
            shop.add(picture.file, QSize(picture.width, picture.height),
                     product.title + QStringLiteral(" 细节"));
        // SKU pictures only for products whose first property is colour, one per colour value,
        // named as the constructor names them.
        for (const Value &value : facts.m_properties.front().values) {
            if (facts.m_properties.front().proId == propertyKinds()[0].proId)
                shop.add(QStringLiteral("sku-%1-%2.jpg").arg(product.productId).arg(value.valueId),
                         QSize(480, 480), value.name);
        }
    }
}
