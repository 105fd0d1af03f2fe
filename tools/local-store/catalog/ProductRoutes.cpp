/*
 * Registers the product page's routes and answers each one from the catalogue, shelf, offers,
 * likes, reviews and flash sale. The detail and SKU routes build ProductFacts through offered(),
 * which replaces each SKU's stock with what the offers let one shopper buy now. The reviews route
 * uses the shelf's facts without that step. Review pages put the shoppers' stored reviews ahead of
 * the facts' own reviews. A device's like is paced only when it would change the stored state.
 * Description pages are served from a folder, by product id.
 */
#include "catalog/ProductRoutes.h"

#include "catalog/Catalog.h"
#include "catalog/FlashSale.h"
#include "catalog/ProductLikes.h"
#include "catalog/Reviews.h"
#include "catalog/Shelf.h"
#include "catalog/Stock.h"
#include "media/MediaRoutes.h"
#include "server/PageRequest.h"
#include "server/RouteTable.h"

namespace {

// Used both to register the folder route and to strip the prefix from the request path in
// descriptionPage, so the two always agree.
const QString descriptionsFolder = QStringLiteral("/descriptions/");
// The detail shows the first reviews; the reviews page asks for the rest.
constexpr qint64 detailReviews = 3;

// Code 1, as for an unknown product; only the message tells a missing or non-integer productId
// apart.
StoreReply invalidProductId() { return StoreReply::refusal(1, QStringLiteral("商品编号无效")); }

}  // namespace

// Only references are kept, so every collaborator must outlive the routes and every handler
// registered by addTo.
ProductRoutes::ProductRoutes(const Catalog &catalog, FlashSale &flashSale, const MediaRoutes &media,
                             ProductLikes &likes, const Sessions &sessions, const Stock &stock,
                             const Reviews &reviews, const Shelf &shelf, const Offers &offers,
                             RateLimits &limits)
    : m_catalog(catalog),
      m_flashSale(flashSale),
      m_media(media),
      m_likes(likes),
      m_sessions(sessions),
      m_stock(stock),
      m_reviews(reviews),
      m_shelf(shelf),
      m_offers(offers),
      m_limits(limits)
{
}

// Each handler captures this. Both praise routes go through like(), which differs only in the
// state it asks for.
void ProductRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/product/detail/v3"),
               [this](const StoreRequest &request) { return detail(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/product/praise"),
               [this](const StoreRequest &request) { return like(request, true); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/product/praise/cancel"),
               [this](const StoreRequest &request) { return like(request, false); });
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

// Looks the id up in the catalogue, not the shelf, so products off the shelf still answer SKU
// lists, SKU stock and reviews.
const Catalog::Product *ProductRoutes::productOf(const StoreRequest &request, StoreReply *refusal) const
{
    const std::optional<qint64> productId = request.integerParameter(QStringLiteral("productId"));
    if (!productId) {
        *refusal = invalidProductId();
        return nullptr;
    }
    const Catalog::Product *product = m_catalog.product(*productId);
    if (!product) *refusal = StoreReply::refusal(1, QStringLiteral("商品不存在"));
    return product;
}

ProductFacts ProductRoutes::offered(const Catalog::Product &product) const
{
    // Computes the offers' standing once for this single product and reuses it for every SKU in
    // the callback.
    ProductFacts facts = m_shelf.facts(product);
    const Offers::Standing standing = m_offers.standing({product.productId});
    // Each SKU's stock becomes the goods' limit, given whether those goods are in the flash sale,
    // so the SKU lists and buyMax match what a cart's add would allow.
    facts.applyStock([&](const ProductFacts::Sku &sku) {
        const Offers::Goods goods = m_offers.goods(standing, product.productId, sku.skuProps);
        return goods.limit(goods.inFlashSale());
    });
    return facts;
}

void ProductRoutes::insertFlashSale(QJsonObject &item, qint64 productId)
{
    const std::optional<FlashSale::Offer> flash = m_flashSale.flashOffer(productId);
    // Fields are added only when the product has a flash offer and a sale is running; a product
    // listed for a sale that is not running keeps its ordinary fields.
    const std::optional<qint64> end = flash ? m_flashSale.runningFlashEnd() : std::nullopt;
    if (!end) return;
    item.insert(QStringLiteral("isFlash"), 1);
    // During the sale the stock left is what is left of the sale's.
    const int left = m_stock.left(productId, QString(), true, flash->flashBuyMax);
    // buyMax and flashBuyMax carry the same number, so whichever field the client reads shows what
    // is left of the sale's stock.
    item.insert(QStringLiteral("buyMax"), left);
    item.insert(QStringLiteral("flashPrice"), flash->flashPrice);
    item.insert(QStringLiteral("flashBuyMax"), left);
    item.insert(QStringLiteral("flashEndTime"), *end);
}

StoreReply ProductRoutes::detail(const StoreRequest &request)
{
    const std::optional<qint64> productId = request.integerParameter(QStringLiteral("productId"));
    if (!productId) return invalidProductId();
    // Unlike the other routes, the detail looks on the shelf, so a product only in the catalogue
    // reads as off the shelf.
    const Catalog::Product *product = m_shelf.product(*productId);
    // A product the store does not (or no longer) sell comes back as an empty list: off the shelf.
    if (!product) {
        return StoreReply::success(
            {{QStringLiteral("productList"), QJsonArray()}, {QStringLiteral("productCommentListCount"), 0}});
    }
    const ProductFacts facts = offered(*product);
    QJsonObject item = facts.productItem(request.origin);
    // Absorbs the refusal Liker::of would give, so a request with no usable identity still gets
    // the detail, with isPraise 0.
    StoreReply noLiker;  // the detail answers whoever asks
    const std::optional<Likes::Liker> shopper = Likes::Liker::of(request, m_sessions, &noLiker);
    item.insert(QStringLiteral("isPraise"), shopper && m_likes.likedBy(*shopper, product->productId) ? 1 : 0);
    // QJsonObject::insert replaces any praiseCount productItem already set, with the catalogue's
    // count plus the stored likes.
    item.insert(QStringLiteral("praiseCount"), m_likes.count(product->productId));
    const QString page = QStringLiteral("product-%1").arg(product->productId);
    // The description link is added only when the media holds a page named product-<id>.
    if (m_media.hasPage(page))
        item.insert(QStringLiteral("descriptionUrl"), MediaRoutes::pageAddress(request.origin, page));
    // Runs after productItem, so the flash fields overwrite any buyMax the item already had.
    insertFlashSale(item, product->productId);
    // For example, with 2 stored reviews the detail's 3 reviews are those 2 and then the first of
    // the facts' own reviews; productCommentListCount counts both kinds.
    QJsonObject reply{
        {QStringLiteral("productList"), QJsonArray{item}},
        {QStringLiteral("productTopImagesList"), facts.topPictures(request.origin)},
        {QStringLiteral("productCommentList"), reviewPage(facts, request.origin, 0, detailReviews)},
        {QStringLiteral("productCommentListCount"), reviewCount(facts)},
        {QStringLiteral("parameterProductList"), facts.parameters()},
        {QStringLiteral("buyTagList"), facts.buyTags()},
        {QStringLiteral("productDetailImagesList"), facts.detailPictures(request.origin)}};
    // Comes last because it adds top-level fields to the finished reply rather than to the item.
    facts.insertAddOn(reply);
    return StoreReply::success(reply);
}

StoreReply ProductRoutes::like(const StoreRequest &request, bool liked)
{
    StoreReply refusal;
    // Identity is checked before the product, so a caller with no usable identity gets Liker::of's
    // refusal even for an unknown product.
    const std::optional<Likes::Liker> who = Likes::Liker::of(request, m_sessions, &refusal);
    if (!who) return refusal;
    const std::optional<qint64> productId = request.integerParameter(QStringLiteral("productId"));
    if (!productId || !m_catalog.product(*productId))
        return StoreReply::refusal(1, QStringLiteral("商品不存在"));
    // A device's like is paced when it changes something: a refused one, or one that leaves the like as it
    // was, writes nothing.
    if (!who->userId && m_likes.likedBy(*who, *productId) != liked) {
        // A logged-in user is never paced. A device spends one Praise unit and is checked against
        // both the per-address and the per-device rule; if refused, it gets 点赞太频繁 and the likes
        // stay unchanged.
        if (auto refused = RateLimits::refusal(
                m_limits.take(
                    {WriteBudget::Kind::Praise, request.caller, who->device, 1, {who->device}},
                    {{kDeviceLikesPerAddress, request.caller}, {kDeviceLikesPerDevice, who->device}}),
                QStringLiteral("点赞太频繁，请稍后再试")))
            return *refused;
    }
    // Writes the like first, then answers the count that already includes it.
    return StoreReply::success({{QStringLiteral("praiseCount"), m_likes.like(*who, *productId, liked)}});
}

StoreReply ProductRoutes::skuLists(const StoreRequest &request) const
{
    StoreReply refusal;
    const Catalog::Product *product = productOf(request, &refusal);
    if (!product) return refusal;
    const ProductFacts facts = offered(*product);
    return StoreReply::success({{QStringLiteral("result"), facts.propertyList()},
                                {QStringLiteral("skuList"), facts.skuList(request.origin)}});
}

StoreReply ProductRoutes::skuDetail(const StoreRequest &request) const
{
    StoreReply refusal;
    const Catalog::Product *product = productOf(request, &refusal);
    if (!product) return refusal;
    // stockFor accepts a key with unchosen properties; a key that fits no SKU of the product gets
    // 该规格不存在.
    const std::optional<int> stock =
        offered(*product).stockFor(request.textParameter(QStringLiteral("skuProps")));
    if (!stock) return StoreReply::refusal(1, QStringLiteral("该规格不存在"));
    return StoreReply::success(
        {{QStringLiteral("result"), QJsonArray{QJsonObject{{QStringLiteral("buyMax"), *stock}}}}});
}

StoreReply ProductRoutes::reviews(const StoreRequest &request) const
{
    StoreReply refusal;
    const Catalog::Product *product = productOf(request, &refusal);
    if (!product) return refusal;
    const std::optional<PageRequest> page = PageRequest::read(request, &refusal);
    if (!page) return refusal;
    // Review pages need no stock, so the shelf's facts are used without offered().
    return StoreReply::success({{QStringLiteral("result"), reviewPage(m_shelf.facts(*product), request.origin,
                                                                      page->offset, page->size)}});
}

qint64 ProductRoutes::reviewCount(const ProductFacts &facts) const
{
    // The total counts both kinds of review, which matches how reviewPage pages through them.
    return m_reviews.count(facts.product().productId) + facts.reviewCount();
}

// Stored reviews fill the front of the combined list and the facts' reviews follow. For example,
// with own = 5, first = 3 and count = 4, stored reviews 3 and 4 come first, then facts.reviews(0,
// 2). With first = 7, the stored page is empty and facts.reviews(2, 4) supplies all four.
QJsonArray ProductRoutes::reviewPage(const ProductFacts &facts, const QString &origin, qint64 first,
                                     qint64 count) const
{
    const qint64 productId = facts.product().productId;
    const qint64 own = m_reviews.count(productId);
    QJsonArray page = m_reviews.page(productId, first, count, origin);
    // std::max keeps the facts' offset at 0 while the requested range still starts among the
    // stored reviews.
    const QJsonArray more = facts.reviews(origin, std::max<qint64>(first - own, 0), count - page.size());
    for (const QJsonValue &review : more) page.append(review);
    return page;
}

StoreReply ProductRoutes::descriptionPage(const StoreRequest &request) const
{
    const QString name = request.path.mid(descriptionsFolder.size());
    bool ok = false;
    // "12.html" is chopped to "12" and reads as 12. A name without ".html" is refused by the check
    // below even if it parses, and ".html" alone leaves an empty string that fails to parse.
    const qint64 productId = name.chopped(name.endsWith(QLatin1String(".html")) ? 5 : 0).toLongLong(&ok);
    const Catalog::Product *product =
        ok && name.endsWith(QLatin1String(".html")) ? m_catalog.product(productId) : nullptr;
    if (!product) return StoreReply::missingFile(request.path);
    // Builds fresh facts from the catalogue product, so description pages stay reachable for
    // products off the shelf.
    return StoreReply::content("text/html; charset=utf-8",
                               ProductFacts(*product).descriptionPage(request.origin));
}

StoreReply ProductRoutes::clock() const
{
    // Answers the flash sale's own clock, the same one flashEndTime is measured against, so the
    // client's countdown agrees with the sale.
    return StoreReply::success({{QStringLiteral("currentTime"), m_flashSale.now()}});
}
