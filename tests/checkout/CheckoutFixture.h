/*
 * Test base for the checkout screens. SetUp launches the client from a settings file and replaces
 * the order-detail, order-list and address screens with stubs. It also stores a token and user id
 * and scripts the test store's answers for addresses, pricing, order creation, payment preparation
 * and the payment aggregator, then shows a base navigation controller as root. `open` pushes one
 * of three confirmation scenes above that root and `settle`s until its requests are answered.
 * `pay` taps the pay button and `awaitOutcome` pumps time until an alert shows or another screen
 * is on top. TearDown undoes the shared hooks that SetUp and the payment path install before the
 * delegate is released.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/Value.h"
#include "platform/services/PaymentAggregator.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/NavigationController.h"

#include "ui/base/RPBaseNavigationController.h"
#include "ui/base/RPBaseViewController.h"

#include "ui/shared/PaymentReturnSource.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/RPNetWorkShopCarEntity.h"
#include "ui/shared/records/RPProductDetailEntity.h"
#include "ui/shared/records/RPProductDetailSkuEntity.h"
#include "ui/shared/scenes/AddressAddTableScene.h"
#include "ui/shared/scenes/AdressListScene.h"
#include "ui/shared/scenes/MyIndentDetailsScene.h"
#include "ui/shared/scenes/MyIndentTableScene.h"
#include "ui/shared/scenes/OrderSureScene.h"
#include "ui/shared/scenes/PayMentScene.h"
#include "ui/shared/scenes/ShopSureScene.h"

#include "checkout/CheckoutScreen.h"

#include "app/AppDelegate.h"
#include "app/ClientLauncher.h"

#include "support/SceneStub.h"
#include "support/ScreenTestBase.h"

using platform::Value;

// The three order confirmations against the test store, inside a launched client so that a payment's
// return is routed as the application routes it. A shopper is logged in with two addresses (the second
// the default), the store prices, creates and prepares as scripted below, and the payment stand-in
// answers `paymentResult` without a sheet. The order screens and the address screens are stand-ins.
class CheckoutFixture : public ScreenTestBase {
public:
    // Chooses which scene `open` pushes: the server cart's PayMentScene, the device cart's
    // ShopSureScene or buy-now's OrderSureScene.
    enum class Kind { ServerCart, DeviceCart, BuyNow };

protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        // ASSERT_TRUE in a void SetUp returns at once, so nothing below runs if the launch failed.
        delegate = ClientLauncher::launch(writeSettingsFile());
        ASSERT_TRUE(delegate);
        SceneStub<MyIndentDetailsScene>::registerStub();
        SceneStub<MyIndentTableScene>::registerStub();
        SceneStub<AdressListScene>::registerStub();
        SceneStub<AddressAddTableScene>::registerStub();
        // The same token and user id that `cartLine` writes into each order line.
        platform::UserDefaults::standard().set(QStringLiteral("token"), QStringLiteral("tk"));
        platform::UserDefaults::standard().set(QStringLiteral("userId"), QStringLiteral("42"));
        // Address 7 is not the default and address 8 is.
        routeAddresses({address("7", "0"), address("8", "1")});
        // Each line priced at 19.9 with no freight.
        routePricing(QStringLiteral("19.9"), QStringLiteral("0"));
        routeCreation(QStringLiteral("88"));
        // Echoes the channel, amount and order_no of the request's first element back inside a
        // charge with id "ch_1".
        store.route(QStringLiteral("/order/paypre"), [](const RecordedRequest &request) {
            const Value &first = request.json->at(0);
            return TestReply::json(reply(0, {{"charge", Value::Object{{"id", "ch_1"},
                                                                      {"channel", first["channel"]},
                                                                      {"amount", first["amount"]},
                                                                      {"order_no", first["order_no"]}}}}));
        });
        // Echoes the request's own result field, so the payment outcome is whatever the client
        // sent.
        store.route(QStringLiteral("/payment-aggregator/pay"), [](const RecordedRequest &request) {
            return TestReply::json(reply(0, {{"result", (*request.json)[QStringLiteral("result")]}}));
        });
        payWith(QStringLiteral("success"));
        // A bare base view controller serves as the root that every `open` pushes above.
        navigation = showInNavigation<RPBaseNavigationController>(std::make_shared<RPBaseViewController>());
        advance(1);
    }

    void TearDown() override
    {
        // Fails the test if a request is still without a reply when it ends.
        EXPECT_TRUE(waitForReplies());
        closeAlerts();
        // An empty handler detaches the payment-return scheme from this test's client.
        platform::UrlOpener::shared().setHandler(QLatin1String(PaymentReturnSource::urlScheme), {});
        // Puts the aggregator back to answering through the return address, in case a test
        // switched it.
        platform::PaymentAggregator::shared().answerThrough(
            platform::PaymentAggregator::Answer::ThroughReturnAddress);
        // The shared delegate is cleared before this fixture drops its own reference.
        AppDelegate::setShared(nullptr);
        delegate.reset();
        ScreenTestBase::TearDown();
    }

    static Value reply(int status, Value::Object fields = {})
    {
        // Writes the status over any status already present in `fields`.
        fields[QStringLiteral("status")] = status;
        return fields;
    }
    static Value refusal(int status, const QString &message)
    {
        return Value::Object{{"status", status}, {"errorInfo", message}};
    }

    static Value address(const QString &id, const QString &isDefault)
    {
        // The key "addresss" is used as it stands. `isDefault` is "1" or "0".
        return Value::Object{{"addressId", id},         {"userName", "张三"},    {"telephone", "13800000000"},
                             {"province", "浙江省"},    {"city", "杭州市"},      {"district", "西湖区"},
                             {"addresss", "文三路1号"}, {"isDefault", isDefault}};
    }
    void routeAddresses(Value::Array list)
    {
        store.route(QStringLiteral("/order/address/list"), reply(0, {{"result", std::move(list)}}));
    }

    // Every line priced at `lineTotal` with freight `postage`; the order's amount is their sum.
    void routePricing(const QString &lineTotal, const QString &postage, qint64 plusType = 0)
    {
        // One entry is built per element of the request array, each with add-on type "1" whatever
        // `plusType` is.
        store.route(QStringLiteral("/order/postprice"), [=](const RecordedRequest &request) {
            Value::Array entries;
            for (qsizetype i = 0; i < request.json->size(); ++i) {
                entries.push_back(Value::Object{{"allPrice", lineTotal},
                                                {"postPrice", postage},
                                                {"plusAllPrice", "0"},
                                                {"plusPrice", "0"},
                                                {"plusType", "1"},
                                                {"plusTitle", ""},
                                                {"plusDesc", ""}});
            }
            // The sum is lineTotal × lines, less 5 when `plusType` is non-zero. For example, 19.9
            // over two lines with plusType 1 gives orderAllprice 34.8 and orderPlusPrice 5. A
            // non-numeric lineTotal parses as 0.
            const double all = lineTotal.toDouble() * double(entries.size());
            return TestReply::json(reply(0, {{"result", entries},
                                             {"orderAllprice", all - (plusType ? 5.0 : 0.0)},
                                             {"orderPlusPrice", plusType ? 5.0 : 0.0},
                                             {"plusDesc", plusType ? "满百减五" : ""},
                                             {"plusType", plusType}}));
        });
    }

    void routeCreation(const QString &orderId, const QString &orderSn = QStringLiteral("2026121200000088"))
    {
        const Value made = reply(0, {{"orderId", orderId}, {"orderSn", orderSn}});
        // Both creation paths give the same reply, so every kind of confirmation gets the same
        // order id and number.
        store.route(QStringLiteral("/order/add/v3"), made);
        store.route(QStringLiteral("/order/add"), made);
    }

    void payWith(const QString &result)
    {
        changeSettings([&result](platform::Settings &settings) { settings.standIns.paymentResult = result; });
    }

    // An order line as the carts hand it over.
    static Value cartLine(const QString &productId, const QString &title, const QString &count)
    {
        // allPrice is a fixed "19.90" whatever `count` is. Add-on type is "2" and the address is
        // "1111".
        return Value::Object{{"token", "tk"},       {"userId", "42"},        {"productId", productId},
                             {"imageUrl", ""},      {"title", title},        {"skuProps", "12:102"},
                             {"count", count},      {"postPrice", "0"},      {"allPrice", "19.90"},
                             {"addressId", "1111"}, {"vendorId", "3"},       {"isFlash", "0"},
                             {"plusType", "2"},     {"marketPrice", "19.90"}};
    }

    static std::shared_ptr<RPProductDetailEntity> product(bool flash = false)
    {
        auto entity = std::make_shared<RPProductDetailEntity>();
        entity->productId = QStringLiteral("1001");
        entity->title = QStringLiteral("棉麻衬衫");
        entity->vendorId = QStringLiteral("3");
        entity->marketPrice = QStringLiteral("19.90");
        // Flash price 9.90 against market price 19.90, so a test can tell which one was charged.
        entity->flashPrice = QStringLiteral("9.90");
        entity->postPrice = QStringLiteral("0");
        entity->isFlash = flash;
        // Keeps the text flag in step with the boolean.
        entity->isFlashStr = flash ? QStringLiteral("1") : QStringLiteral("0");
        entity->flashEndTime = 1'700'000'100;
        return entity;
    }

    // Opens the confirmation of `kind` above the root, with `lines` lines of 19.90 yuan, and lets its
    // address and pricing arrive.
    std::shared_ptr<CheckoutScreen> open(Kind kind, int lines = 1, bool flash = false)
    {
        Value::Array order;
        for (int i = 0; i < lines; ++i)
            order.push_back(cartLine(QString::number(1001 + i), QStringLiteral("商品%1").arg(i + 1), "1"));
        switch (kind) {
            case Kind::ServerCart: {
                auto totals = std::make_shared<RPNetWorkShopCarEntity>();
                // Only the grand total is filled in: 19.9 per line.
                totals->orderAllprice = 19.9 * lines;
                SceneOpener::push(*navigation->topViewController(),
                                  PayMentScene{order, totals, navigation->topViewController()});
                break;
            }
            case Kind::DeviceCart:
                SceneOpener::push(*navigation->topViewController(),
                                  ShopSureScene{order, navigation->topViewController()});
                break;
            case Kind::BuyNow: {
                // One chosen option, whose name and value the screen can show.
                auto colour = std::make_shared<RPProductDetailSkuEntity>();
                colour->proName = QStringLiteral("颜色");
                colour->selectdValueName = QStringLiteral("蓝");
                SceneOpener::push(*navigation->topViewController(),
                                  OrderSureScene{product(flash),
                                                 {colour},
                                                 QStringLiteral("12:102"),
                                                 1,
                                                 5,
                                                 navigation->topViewController()});
                break;
            }
        }
        settle();
        // Null if the top screen is not a CheckoutScreen, for example when the push did not
        // happen.
        return std::dynamic_pointer_cast<CheckoutScreen>(navigation->topViewController());
    }

    void settle()
    {
        // Waits for replies, lets one second of timers run, then lays the window out so the screen
        // reflects what arrived.
        EXPECT_TRUE(waitForReplies());
        advance(1);
        window().layoutIfNeeded();
    }

    // The pay button's tap, and every request and routing it starts.
    void pay(platform::ViewController &screen, const std::function<void()> &tapPay)
    {
        tapPay();
        awaitOutcome(screen);
    }
    void pay(CheckoutScreen &screen)
    {
        // Uses the screen's own `pay` as the tap.
        pay(screen, [&screen] { screen.pay(); });
    }
    // Until the sequence ends in an alert or a screen above `screen`: the payment's return reaches the
    // client as a later start's message does.
    void awaitOutcome(platform::ViewController &screen)
    {
        // Steps time in 0.1-second slices until an alert is visible or `screen` is no longer on
        // top.
        pumpUntil([&] {
            advance(0.1);
            return !visibleAlerts().empty() || navigation->topViewController().get() != &screen;
        });
        settle();
    }

    template <class Scene>
    std::shared_ptr<SceneStub<Scene>> opened() const
    {
        // Null when the top screen is not the stub registered for `Scene`.
        return std::dynamic_pointer_cast<SceneStub<Scene>>(navigation->topViewController());
    }

    // Kept alive for the whole test and released in TearDown after the shared pointer is cleared.
    std::shared_ptr<AppDelegate> delegate;
    // The navigation stack above which `open` pushes and whose top `opened` and `awaitOutcome`
    // inspect.
    std::shared_ptr<platform::NavigationController> navigation;
};
