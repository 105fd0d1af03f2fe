// The product page of a product with 200 reviews, 40 detail pictures and three SKU properties of ten
// values each (1,000 SKUs), served over loopback by the test store, against the home feed of 20
// products in the same run: the time to open the page (request, reply, records, bars, first layout
// and paint), then frames of both scrolled side by side, each laid out and painted as the window shows
// it, with the ratio of the page's mean frame to the feed's. Also the SKU sheet, opened with its 30
// chips, and the reviews page, paged through all 200 reviews and scrolled. Pictures are left out (no
// addresses), so the figures are the screens' own.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Dispatch.h"
#include "platform/ui/TableView.h"

#include "home/RPHomeProductCollectionViewCell.h"
#include "product/RPProductDetailCommentViewController.h"
#include "product/RPProductDetailIntroduceView.h"
#include "product/RPProductDetailSkuView.h"
#include "product/RPProductDetailViewController.h"

#include "FeedClient.h"

using namespace benchsupport;

namespace {

constexpr int kReviews = 200;
constexpr int kDetailPictures = 40;
constexpr int kProperties = 3;
constexpr int kValues = 10;

Value review(int n)
{
    return Value::Object{
        {"content",
         QStringLiteral("第%1条评价：质量很好，和描述的一样，物流也快，第二次买了，家里人都说好用。").arg(n)},
        {"userName", QStringLiteral("买家%1").arg(n)},
        {"level", 1 + n % 5},
        {"createTime", 1'450'000'000'000LL - n * 13'000'000LL},
        {"imageUrlArray", n % 3 == 0 ? Value(Value::Array{"", "", ""}) : Value()}};
}

Value reviews(int first, int count)
{
    Value::Array items;
    for (int n = first; n < std::min(first + count, kReviews); ++n) items.push_back(review(n));
    return items;
}

Value detailReply()
{
    Value::Array pictures;
    for (int i = 0; i < kDetailPictures; ++i)
        pictures.push_back(
            Value::Object{{"imageUrl", ""}, {"imageWidth", 750}, {"imageHeight", 500 + 100 * (i % 6)}});
    Value::Array parameters;
    for (int i = 0; i < 10; ++i)
        parameters.push_back(Value::Object{
            {"paramName", QStringLiteral("参数%1").arg(i)}, {"paramValue", i}, {"paramUil", "g"}});
    return Value::Object{
        {"status", 0},
        {"productList",
         Value::Array{Value::Object{{"productId", 1001},
                                    {"title", "素野 纯棉圆领短袖T恤"},
                                    {"recommend", "经典版型不挑身材，洗后不变形，夏天穿正合适"},
                                    {"marketPrice", "59.00"},
                                    {"basePrice", "118.00"},
                                    {"buyMax", 80},
                                    {"isPraise", 0},
                                    {"isSku", 1},
                                    {"unit", "件"},
                                    {"postPrice", "0"},
                                    {"isFlash", 0}}}},
        {"productTopImagesList", Value::Array{Value::Object{{"imageUrl", ""}, {"isDeleted", 0}},
                                              Value::Object{{"imageUrl", ""}, {"isDeleted", 0}}}},
        {"productCommentList", reviews(0, kReviews)},
        {"productCommentListCount", kReviews},
        {"parameterProductList", parameters},
        {"buyTagList",
         Value::Array{Value::Object{{"buytag", "正品保障"}}, Value::Object{{"buytag", "七天无理由退货"}},
                      Value::Object{{"buytag", "48小时发货"}}}},
        {"productDetailImagesList", pictures},
        {"plusType", 1},
        {"plusTitle", "满减"},
        {"plusDesc", "满100减20"}};
}

Value skuReply()
{
    Value::Array properties;
    std::vector<std::vector<QString>> pairs{{}};
    for (int p = 0; p < kProperties; ++p) {
        QStringList names;
        QStringList ids;
        for (int v = 0; v < kValues; ++v) {
            names << QStringLiteral("规格%1-%2").arg(p).arg(v);
            ids << QString::number((p + 1) * 100 + v + 1);
        }
        properties.push_back(Value::Object{{"proId", 11 + p},
                                           {"proName", QStringLiteral("属性%1").arg(p)},
                                           {"proValueList", names.join(',')},
                                           {"proValueIdList", ids.join(',')}});
        std::vector<std::vector<QString>> longer;
        for (const auto &pair : pairs) {
            for (const QString &id : ids) {
                auto next = pair;
                next.push_back(QStringLiteral("%1:%2").arg(11 + p).arg(id));
                longer.push_back(next);
            }
        }
        pairs = longer;
    }
    Value::Array skus;
    for (const auto &pair : pairs)
        skus.push_back(Value::Object{{"skuProps", QStringList(pair.begin(), pair.end()).join(';')},
                                     {"marketPrice", "59.00"},
                                     {"imageUrl", ""}});
    return Value::Object{{"status", 0}, {"result", properties}, {"skuList", skus}};
}

// The product page pushed on a navigation stack in its own window, against its own test store.
struct ProductClient : PushedScreenClient<RPProductDetailViewController> {
    ProductClient()
    {
        store.route(QStringLiteral("/product/detail/v3"), detailReply());
        store.route(QStringLiteral("/order/sku"), skuReply());
        store.route(QStringLiteral("/product/comment/v3"), [](const RecordedRequest &request) {
            const qint64 page = (*request.json)[QStringLiteral("currentPage")].intValue();
            return TestReply::json(Value::Object{{"status", 0}, {"result", reviews(int(page - 1) * 20, 20)}});
        });
        useStore(store, dir);
        showStack();

        QElapsedTimer loading;
        loading.start();
        screen = std::make_shared<RPProductDetailViewController>();
        screen->takeInputs(ProductDetailScene{QStringLiteral("1001"), false});
        navigation->pushViewController(screen, false);
        pumpUntil([this] { return screen->productEntity() != nullptr; }, 60000);
        render();
        loadMs = double(loading.nsecsElapsed()) / 1e6;
    }
};

// One iteration is one frame of each: the product page scrolled through its pictures and the feed
// through its products, each by about half a screen's card.
void BM_ProductPageVsFeed(benchmark::State &state)
{
    // The page first: the settings point at the store of the client made last.
    FeedClient feed(20);
    ProductClient product;
    Scroller pageScroll(*product.screen->introduceView()->introduceTableView(), 150);
    raceAgainstFeed(
        state, "page", feed, pageScroll, [&product] { product.render(); }, *product.window.rootView());
    state.counters["page_load_ms"] = product.loadMs;
    state.counters["feed_load_ms"] = feed.loadMs;
    state.counters["peak_rss_MB"] = memoryMB("VmHWM:");
}

// One iteration: the SKU sheet opened for adding to the cart (its lists asked for, 3 rows of 10 chips
// built, laid out and painted), then closed again.
void BM_SkuSheetOpen(benchmark::State &state)
{
    ProductClient product;
    for (auto _ : state) {
        product.screen->showBackViewWithType(RPProductDetailViewController::AddToCart);
        pumpUntil([&product] { return product.screen->backView() != nullptr; }, 10000);
        product.render();
        product.screen->timeForShareView();
        state.PauseTiming();
        platform::Clock::shared().advance(0.5);
        state.ResumeTiming();
    }
}

// The reviews page with all 200 reviews loaded (10 pages), scrolled half a screen a frame.
void BM_ReviewsScroll(benchmark::State &state)
{
    ProductClient product;
    auto reviews = std::make_shared<RPProductDetailCommentViewController>();
    reviews->setProductId(QStringLiteral("1001"));
    product.navigation->pushViewController(reviews, false);
    pumpUntil([&] { return reviews->commentArr().size() == 20; }, 10000);
    for (std::size_t loaded = 20; loaded < kReviews; loaded += 20) {
        reviews->up();
        pumpUntil([&] { return reviews->commentArr().size() == loaded + 20; }, 10000);
    }
    Scroller scroll(*reviews->commentTableView(), kHeight / 2);
    for (auto _ : state) {
        scroll.next();
        product.render();
    }
    state.counters["reviews"] = double(reviews->commentArr().size());
    product.navigation->popViewController(false);
    pumpUntil([&] { return reviews.use_count() == 1; });
}

BENCHMARK(BM_ProductPageVsFeed)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkuSheetOpen)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewsScroll)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv) { return runBenchmarks(argc, argv); }
