/*
 * Answers the product calls: detail, SKU lists and a SKU's stock, paged reviews, the server time
 * and an HTML description page per product. Each product handler looks the product up in m_catalog
 * and builds its answer through ProductFacts. detail adds the caller's like state from m_likes, a
 * description link when m_media has that page, and flash-sale fields when the product is in the
 * feed's flash list and a sale is running.
 */
#include "ProductRoutes.h"

#include "Catalog.h"
#include "HomeFeed.h"
#include "HomeFeedRoutes.h"
#include "MediaRoutes.h"
#include "ProductLikes.h"
#include "RouteTable.h"

namespace {

// Prefix of the description paths, as in /descriptions/12.html for product 12; descriptionPage
// cuts it off by its length.
const QString descriptionsFolder = QStringLiteral("/descriptions/");
// The detail shows the first reviews; the reviews page asks for the rest.
constexpr qint64 detailReviews = 3;

StoreReply invalidProductId() { return StoreReply::refusal(1, QStringLiteral("商品编号无效")); }

// Gives a parameter sent as a JSON number back as its digits, so skuProps 12 and "12" both look up
// "12"; other values pass unchanged.
QJsonValue textParameter(const StoreRequest &request, const QString &name)
{
    const QJsonValue value = request.parameter(name);
    return value.isDouble() ? QJsonValue(QString::number(value.toInteger())) : value;
}

}  // namespace

ProductRoutes::ProductRoutes(const Catalog &catalog, const HomeFeed &feed, HomeFeedRoutes &flashSale,
                             const MediaRoutes &media, const ProductLikes &likes)
    : m_catalog(catalog), m_feed(feed), m_flashSale(flashSale), m_media(media), m_likes(likes)
{
}

void ProductRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/product/detail/v3"),
               [this](const StoreRequest &request) { return detail(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/order/sku"),
               [this](const StoreRequest &request) { return skuLists(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/order/sku/detail"),
               [this](const StoreRequest &request) { return skuDetail(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/product/comment/v3"),
               [this](const StoreRequest &request) { return reviews(request); });
    routes.add(QStringLiteral("GET"), QStringLiteral("/user/cutime"),
               [this](const StoreRequest &) { return clock(); });
    routes.addFolder(QStringLiteral("GET"), descriptionsFolder,
                     [this](const StoreRequest &request) { return descriptionPage(request); });
}

// Shared lookup for the handlers that refuse an unknown product; `refusal` must point at a reply
// and is written only when the result is empty.
std::optional<ProductFacts> ProductRoutes::facts(const StoreRequest &request, StoreReply *refusal) const
{
    const std::optional<qint64> productId = request.integerParameter(QStringLiteral("productId"));
    if (!productId) {
        *refusal = invalidProductId();
        return std::nullopt;
    }
    const Catalog::Product *product = m_catalog.product(*productId);
    if (!product) {
        *refusal = StoreReply::refusal(1, QStringLiteral("商品不存在"));
        return std::nullopt;
    }
    return ProductFacts(*product);
}

void ProductRoutes::insertFlashSale(QJsonObject &item, qint64 productId)
{
    const HomeFeed::FlashProduct *flash = m_feed.flashProduct(productId);
    // Flash fields go in only when the product is in the feed's flash list and runningFlashEnd
    // gives a value; otherwise the item is left as it was.
    const std::optional<qint64> end = flash ? m_flashSale.runningFlashEnd() : std::nullopt;
    if (!end) return;
    item.insert(QStringLiteral("isFlash"), 1);
    // During the sale the stock left is the sale's.
    item.insert(QStringLiteral("buyMax"), flash->flashBuyMax);
    item.insert(QStringLiteral("flashPrice"), flash->flashPrice);
    item.insert(QStringLiteral("flashBuyMax"), flash->flashBuyMax);
    // The end of the running sale as HomeFeedRoutes gives it, the same for every flash product.
    item.insert(QStringLiteral("flashEndTime"), *end);
}

StoreReply ProductRoutes::detail(const StoreRequest &request)
{
    const std::optional<qint64> productId = request.integerParameter(QStringLiteral("productId"));
    // A productId that is missing or not an integer is refused, unlike an unknown one below.
    if (!productId) return invalidProductId();
    const Catalog::Product *product = m_catalog.product(*productId);
    // A product the store does not (or no longer) sell comes back as an empty list: off the shelf.
    if (!product) {
        return StoreReply::success(
            {{QStringLiteral("productList"), QJsonArray()}, {QStringLiteral("productCommentListCount"), 0}});
    }
    const ProductFacts facts(*product);
    QJsonObject item = facts.productItem(request.origin);
    // isPraise depends on who asks; praiseCount depends on the product alone.
    item.insert(QStringLiteral("isPraise"), m_likes.likedBy(request, product->productId) ? 1 : 0);
    item.insert(QStringLiteral("praiseCount"), m_likes.count(product->productId));
    const QString page = QStringLiteral("product-%1").arg(product->productId);
    // descriptionUrl is left out unless the media routes hold a page named product-<id>, as in
    // product-12.
    if (m_media.hasPage(page))
        item.insert(QStringLiteral("descriptionUrl"), MediaRoutes::pageAddress(request.origin, page));
    // Runs after productItem so that, during a sale, its buyMax replaces any buyMax already in the
    // item.
    insertFlashSale(item, product->productId);
    // Only the first detailReviews (3) reviews come with the detail, while productCommentListCount
    // gives the full count for the reviews page.
    QJsonObject reply{{QStringLiteral("productList"), QJsonArray{item}},
                      {QStringLiteral("productTopImagesList"), facts.topPictures(request.origin)},
                      {QStringLiteral("productCommentList"), facts.reviews(request.origin, 0, detailReviews)},
                      {QStringLiteral("productCommentListCount"), facts.reviewCount()},
                      {QStringLiteral("parameterProductList"), facts.parameters()},
                      {QStringLiteral("buyTagList"), facts.buyTags()},
                      {QStringLiteral("productDetailImagesList"), facts.detailPictures(request.origin)}};
    facts.insertAddOn(reply);
    return StoreReply::success(reply);
}

StoreReply ProductRoutes::skuLists(const StoreRequest &request) const
{
    StoreReply refusal;
    const std::optional<ProductFacts> product = facts(request, &refusal);
    if (!product) return refusal;
    return StoreReply::success({{QStringLiteral("result"), product->propertyList()},
                                {QStringLiteral("skuList"), product->skuList(request.origin)}});
}

StoreReply ProductRoutes::skuDetail(const StoreRequest &request) const
{
    StoreReply refusal;
    const std::optional<ProductFacts> product = facts(request, &refusal);
    if (!product) return refusal;
    // The stock of the SKU that skuProps names; an unknown combination is refused rather than
    // answered as zero.
    const std::optional<int> stock =
        product->stockFor(textParameter(request, QStringLiteral("skuProps")).toString());
    if (!stock) return StoreReply::refusal(1, QStringLiteral("该规格不存在"));
    return StoreReply::success(
        {{QStringLiteral("result"), QJsonArray{QJsonObject{{QStringLiteral("buyMax"), *stock}}}}});
}

StoreReply ProductRoutes::reviews(const StoreRequest &request) const
{
    StoreReply refusal;
    const std::optional<ProductFacts> product = facts(request, &refusal);
    if (!product) return refusal;
    // currentPage is required here; number defaults to 20 and must lie between 1 and maxPageSize.
    const std::optional<qint64> page = request.integerParameter(QStringLiteral("currentPage"));
    if (!page || *page < 1) return StoreReply::refusal(1, QStringLiteral("页码无效"));
    const std::optional<qint64> size = request.integerParameter(QStringLiteral("number"), 20);
    if (!size || *size < 1 || *size > maxPageSize)
        return StoreReply::refusal(1, QStringLiteral("每页数量应在 1 到 %1 之间").arg(maxPageSize));
    // Pages past the end are empty; the bound keeps (page - 1) * size far from overflowing.
    const qint64 first = *page > product->reviewCount() ? product->reviewCount() : (*page - 1) * *size;
    return StoreReply::success({{QStringLiteral("result"), product->reviews(request.origin, first, *size)}});
}

StoreReply ProductRoutes::descriptionPage(const StoreRequest &request) const
{
    const QString name = request.path.mid(descriptionsFolder.size());
    bool ok = false;
    // /descriptions/12.html gives name 12.html, the .html is chopped and 12 parsed;
    // /descriptions/12 parses but fails the .html check below, and 12.htm does not parse.
    const qint64 productId = name.chopped(name.endsWith(QLatin1String(".html")) ? 5 : 0).toLongLong(&ok);
    const Catalog::Product *product =
        ok && name.endsWith(QLatin1String(".html")) ? m_catalog.product(productId) : nullptr;
    // Any unusable name or unknown product gets 404, passed both as the refusal's status and as
    // the reply's third argument.
    if (!product) return StoreReply::refusal(404, QStringLiteral("找不到文件：%1").arg(request.path), 404);
    return StoreReply::content("text/html; charset=utf-8",
                               ProductFacts(*product).descriptionPage(request.origin));
}

StoreReply ProductRoutes::clock() const
{
    // currentTime comes from the flash-sale routes' now(), not from a clock of this class.
    return StoreReply::success({{QStringLiteral("currentTime"), m_flashSale.now()}});
}
