/*
 * Fixture for RPProductDetailViewController. SetUp registers the page's scene, a stub order scene
 * and screens for the login and cart scenes. It routes every store path the page calls to replies
 * built from shape and skuShape, which tests change before open() or between calls. open() pushes
 * the page for product 1001 over a root controller and settles. openSheet() then brings up the SKU
 * sheet. routeStock, routeCart and routeClock replace single routes. TearDown waits for
 * outstanding replies, closes alerts and releases the navigation stack before the page.
 */
#pragma once

#include <QStringList>

#include <memory>
#include <optional>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Storyboard.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/LoginScene.h"
#include "ui/shared/scenes/NetworkShopCarScene.h"
#include "ui/shared/scenes/OrderSureScene.h"

#include "product/ProductFixture.h"
#include "product/RPProductDetailViewController.h"

#include "support/SceneStub.h"

// Stand-ins for the screens of other folders that the product page opens.
class StandInLogin : public platform::ViewController {};
// The cart screen keeps the shopTabar of the inputs it was opened with; -1 means takeInputs was
// never called.
class StandInCart : public platform::ViewController, public SceneInputs<NetworkShopCarScene> {
public:
    void takeInputs(const NetworkShopCarScene &inputs) override { shopTabar = inputs.shopTabar; }
    qint64 shopTabar = -1;
};

// The product page of product 1001 pushed on a navigation stack against the test store, which answers
// the page's calls from `shape` and `skuShape`; every call is recorded.
class DetailFixture : public ProductFixture {
protected:
    // The defaults describe an ordinary on-shelf product. Fields typed Value let a test send a
    // number, a string such as "0", or null in the same slot.
    struct ProductShape {
        bool flash = false;
        Value flashBuyMax = 3;
        // Milliseconds since the epoch; sent only when flash is true.
        qint64 flashEndMs = 1'700'000'000'000;
        Value buyMax = 8;
        QString isPraise = QStringLiteral("0");
        QString postPrice = QStringLiteral("0");
        int reviews = 3;
        qint64 reviewTotal = 37;
        int tags = 2;
        Value plusType = 1;
        int parameters = 4;
        int detailPictures = 3;
        bool onShelf = true;
    };
    // Two properties (颜色 12 with 红 101 and 蓝 102; 尺码 15 with S 201, M 202, L 203), one SKU per pair,
    // priced 59 + 10 × size index; the blue ones have their own picture.
    struct SkuShape {
        int properties = 2;
        bool nullResult = false;
    };

    void SetUp() override
    {
        ProductFixture::SetUp();
        RPProductDetailViewController::registerScene();
        SceneStub<OrderSureScene>::registerStub();
        SceneOpener::registerScreen<LoginScene, StandInLogin>();
        SceneOpener::registerScreen<NetworkShopCarScene, StandInCart>();
        // The reply is built on each request from the current shape, so a test can change shape
        // after open() and see it on the next call. An off-shelf product answers success with an
        // empty productList.
        store.route("/product/detail/v3", [this](const RecordedRequest &) {
            return TestReply::json(shape.onShelf ? detailReply()
                                                 : success({{"productList", Value::Array{}}}));
        });
        store.route("/order/sku", [this](const RecordedRequest &) { return TestReply::json(skuReply()); });
        // By default the stock check allows 5 and adding to the cart answers a count of 4 with
        // cartStatus 0.
        routeStock(Value(5));
        routeCart(success({{"productCounts", 4}, {"cartStatus", 0}}));
        store.route("/product/praise", success());
        store.route("/product/praise/cancel", success());
        // Answers 200 under image/png with a body that is not PNG data.
        store.route("/picture.png", TestReply::raw(200, "image/png", QByteArray("not really a picture")));
    }

    void TearDown() override
    {
        // Settles only when a test opened the page. The expectation fails the test if a reply the
        // page waits for is still outstanding.
        if (detail) {
            EXPECT_TRUE(settle()) << "every reply the page waits for arrives within the test";
        }
        closeAlerts();
        // The navigation stack and the page are both released before ProductFixture tears down the
        // store.
        navigation.reset();
        detail.reset();
        ProductFixture::TearDown();
    }

    Value productItem() const
    {
        // The single productList entry; prices are text, and isPraise and postPrice come from
        // shape as strings.
        Value item = Value::Object{{"productId", 1001},
                                   {"imageUrl", store.url("/picture.png")},
                                   {"title", "素野 纯棉圆领短袖T恤"},
                                   {"recommend", "经典版型不挑身材"},
                                   {"marketPrice", "59.00"},
                                   {"basePrice", "118.00"},
                                   {"buyMax", shape.buyMax},
                                   {"isPraise", shape.isPraise},
                                   {"praiseCount", 36},
                                   {"isSku", 1},
                                   {"unit", "件"},
                                   {"vendorId", 3},
                                   {"postPrice", shape.postPrice},
                                   {"isFlash", shape.flash ? 1 : 0},
                                   {"isBackapp", 0}};
        // Flash fields appear only on flash products, so ordinary products lack the keys entirely
        // rather than holding zeros.
        if (shape.flash) {
            item.insert("flashPrice", "29.90");
            item.insert("flashBuyMax", shape.flashBuyMax);
            item.insert("flashEndTime", shape.flashEndMs);
        }
        return item;
    }

    Value detailReply() const
    {
        Value::Array tags;
        for (int i = 0; i < shape.tags; ++i)
            tags.push_back(Value::Object{{"buytag", QStringLiteral("标签%1").arg(i)}});
        Value::Array parameters;
        for (int i = 0; i < shape.parameters; ++i)
            parameters.push_back(
                Value::Object{{"paramName", "重量"}, {"paramValue", 100 * i}, {"paramUil", "g"}});
        Value::Array pictures;
        for (int i = 0; i < shape.detailPictures; ++i)
            pictures.push_back(
                Value::Object{{"imageUrl", store.url("/d.png")}, {"imageWidth", 750}, {"imageHeight", 1000}});
        return success({{"productList", Value::Array{productItem()}},
                        {"productTopImagesList",
                         Value::Array{Value::Object{{"imageUrl", missing("1.jpg")}, {"isDeleted", 0}},
                                      Value::Object{{"imageUrl", missing("2.jpg")}, {"isDeleted", 1}},
                                      Value::Object{{"imageUrl", missing("3.jpg")}, {"isDeleted", "0"}}}},
                        {"productCommentList", reviews(0, shape.reviews)},
                        {"productCommentListCount", shape.reviewTotal},
                        {"parameterProductList", parameters},
                        {"buyTagList", tags},
                        {"productDetailImagesList", pictures},
                        {"plusType", shape.plusType},
                        {"plusTitle", "满减"},
                        {"plusDesc", "满100减20"}});
    }

    Value skuReply() const
    {
        Value::Array properties{
            Value::Object{
                {"proId", 12}, {"proName", "颜色"}, {"proValueList", "红,蓝"}, {"proValueIdList", "101,102"}},
            Value::Object{{"proId", 15},
                          {"proName", "尺码"},
                          {"proValueList", "S,M,L"},
                          {"proValueIdList", "201,202,203"}}};
        // Truncates the property list: 1 keeps only the colour property and 0 sends an empty list.
        properties.resize(size_t(skuShape.properties));
        Value::Array skus;
        // SKUs exist only for two properties, one per colour and size pair; for example colour 102
        // with size 203 gives skuProps "12:102;15:203" priced 59 + 10 × 2 = 79.
        if (skuShape.properties == 2) {
            for (int colour : {101, 102}) {
                for (int size : {201, 202, 203}) {
                    skus.push_back(
                        Value::Object{{"skuProps", QStringLiteral("12:%1;15:%2").arg(colour).arg(size)},
                                      {"marketPrice", 59 + 10 * (size - 201)},
                                      {"imageUrl", colour == 102 ? missing("blue.jpg") : QString()}});
                }
            }
        }
        // nullResult sends null where the property list would be, while skuList is still sent.
        return success(
            {{"result", skuShape.nullResult ? Value::null() : Value(properties)}, {"skuList", skus}});
    }

    void routeStock(const Value &buyMax)
    {
        store.route("/order/sku/detail",
                    success({{"result", Value::Array{Value::Object{{"buyMax", buyMax}}}}}));
    }
    void routeCart(const Value &reply) { store.route("/cart/order/add", reply); }
    void routeClock(qint64 currentTimeMs)
    {
        store.route("/user/cutime", success({{"currentTime", currentTimeMs}}));
    }

    void open(bool isFlash = false)
    {
        auto root = std::make_shared<RPBaseViewController>();
        navigation = showInNavigation<platform::NavigationController>(root);
        // The cast yields null if the pushed controller is not the product page, which the ASSERT
        // then reports.
        detail = std::dynamic_pointer_cast<RPProductDetailViewController>(
            SceneOpener::push(*root, ProductDetailScene{QStringLiteral("1001"), isFlash}, false));
        ASSERT_TRUE(detail);
        ASSERT_TRUE(settle());
    }

    // Opens the SKU sheet through the bottom bar's buttons.
    void openSheet(int type)
    {
        detail->showBackViewWithType(type);
        ASSERT_TRUE(settle());
        // Settling lets the SKU reply arrive; the extra 0.3 seconds let the sheet come up before
        // it is checked.
        advance(0.3);
        ASSERT_TRUE(detail->skuView());
    }

    static std::vector<std::shared_ptr<platform::ProgressHUD>> overlaysOn(platform::View &view)
    {
        // Lists the progress overlays ProgressHUD::hudsOn finds on the given view.
        return platform::ProgressHUD::hudsOn(&view);
    }

    ProductShape shape;
    SkuShape skuShape;
    std::shared_ptr<platform::NavigationController> navigation;
    std::shared_ptr<RPProductDetailViewController> detail;
};
