/*
 * Checks the bodies PurchaseCalls builds for orders and payments, and how PurchaseKey reuses one
 * key per purchase. It covers which keys each OrderForm puts on a line, exact line totals in
 * Money, and what forCreation adds to the entries. It also covers how paymentBody lays out its
 * entries and amounts for each Variant, and how orderNo shortens an order number. The fixture
 * stores token, userId and MyIP in UserDefaults before each test and removes them after, since the
 * builders read them from there.
 */
#include "ui/shared/PayPreParameters.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <limits>
#include <optional>

#include "platform/foundation/UserDefaults.h"

#include "ui/shared/PurchaseCalls.h"
#include "ui/shared/PurchaseKey.h"
#include "ui/shared/records/PurchaseLine.h"

#include "support/Printers.h"

using platform::UserDefaults;
using platform::Value;

namespace {

// The keys are sorted so a body can be compared with a key list regardless of the order it was
// built in.
QStringList keysOf(const Value &entry)
{
    QStringList keys;
    for (const auto &[key, value] : entry.object()) keys.append(key);
    keys.sort();
    return keys;
}

QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

class OrderParametersTest : public ::testing::Test {
protected:
    // These values surface in the bodies: token as "tk-1", and MyIP as client_ip.
    void SetUp() override
    {
        for (const auto &[key, value] :
             {std::pair{"token", "tk-1"}, {"userId", "42"}, {"MyIP", "192.168.1.8"}})
            UserDefaults::standard().set(QLatin1String(key), Value(value));
    }
    void TearDown() override
    {
        for (const char *key : {"token", "userId", "MyIP"})
            UserDefaults::standard().remove(QLatin1String(key));
    }

    // 5900 fen × 2 + postage "10" gives a line total of 128.00.
    static PurchaseLine cartLine()
    {
        PurchaseLine line;
        line.productId = "1001";
        line.imageUrl = "http://127.0.0.1/images/product-1001.jpg";
        line.title = "素野 纯棉圆领短袖T恤";
        line.skuProps = "11:1101;12:1201";
        line.count = 2;
        line.postPrice = "10";
        line.price = platform::Money::ofFen(5900);
        line.vendorId = "2";
        line.isFlash = false;
        line.skuDesc = "颜色:经典黑 尺码:M";
        line.isBackapp = "1";
        return line;
    }

    // Builds the order lines for this one line and returns only its entry; the third argument is
    // an empty QString.
    static Value formed(const PurchaseLine &line, PurchaseCalls::OrderForm form)
    {
        return PurchaseCalls::orderLines({line}, form, QString()).at(0);
    }

    // `price` × `count` + `postage`, as an order line sends it.
    static QString lineTotal(const QString &price, qint64 count, const QString &postage)
    {
        PurchaseLine line;
        line.price = PurchaseLine::priceOf(price);
        line.count = count;
        line.postPrice = postage;
        // Comes back empty when the price is null or the total does not fit in qint64 fen.
        return line.amountText();
    }

    static PayPreParameters payment()
    {
        PayPreParameters pay;
        using platform::Money;
        // Each line's fifth value is sent as its allPrice and its sixth as its postPrice; an empty
        // Money() postage is sent as "0".
        pay.lines = {{"1001", "11:1101", "2", "0", Money::ofFen(12800), Money::ofFen(1000), "T恤"},
                     {"1026", "13:1301", "1", "1", Money::ofFen(3990), Money::ofFen(1000), "面膜"},
                     {"1051", "11:1101", "1", "0", Money::ofFen(29900), Money(), "四件套"}};
        pay.amount = Money::ofFen(44690);
        pay.orderPlusPrice = Money::ofFen(2000);
        pay.channel = "wx";
        return pay;
    }
};

TEST_F(OrderParametersTest, EachScreenSendsItsOwnKeysOfALine)
{
    const QStringList session{"token", "userId"};
    const QStringList shared{"productId", "imageUrl",  "title",    "skuProps", "count",   "postPrice",
                             "allPrice",  "addressId", "vendorId", "isFlash",  "plusType"};
    using Form = PurchaseCalls::OrderForm;
    const struct {
        const char *name;
        Form form;
        QStringList keys;
    } cases[] = {
        {"server cart", Form::ServerCart,
         session + shared + QStringList{"skuDesc", "level", "isBackapp", "marketPrice"}},
        {"on-device cart", Form::DeviceCart, session + shared},
        {"buy now", Form::BuyNow,
         session + shared + QStringList{"skuDesc", "isBackapp", "description", "deviceId"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Value line = formed(cartLine(), c.form);
        EXPECT_EQ(keysOf(line), sorted(c.keys));
        // Every value is sent as text, count and prices included.
        for (const auto &[key, value] : line.object()) EXPECT_TRUE(value.isString()) << key.toStdString();
    }
    EXPECT_EQ(formed(cartLine(), Form::BuyNow)[QStringLiteral("token")].text(), "tk-1");
    EXPECT_EQ(formed(cartLine(), Form::ServerCart)[QStringLiteral("level")].text(), "2");

    // The server cart leaves out what its line lacks; buy now sends it empty.
    PurchaseLine bare = cartLine();
    bare.skuDesc = QString();
    // A null skuDesc is left out of a server-cart line but sent as "" for buy now.
    EXPECT_FALSE(formed(bare, Form::ServerCart).contains(QStringLiteral("skuDesc")));
    EXPECT_EQ(formed(bare, Form::BuyNow)[QStringLiteral("skuDesc")].text(), "");
}

TEST_F(OrderParametersTest, LineTotalsAreExact)
{
    // 5900 × 2 + 1000 = 12800 fen, shown as "128.00"; 0.1 × 3 keeps two decimals, "0.30".
    EXPECT_EQ(lineTotal("59.00", 2, "10"), "128.00");
    EXPECT_EQ(lineTotal("0.1", 3, "0"), "0.30");
    EXPECT_EQ(lineTotal("19.99", 100, "0"), "1999.00");
    EXPECT_EQ(lineTotal("167772.18", 1, "0"), "167772.18") << "past a single-precision float's fen";
    EXPECT_EQ(lineTotal(QString(), 1, "10"), "");
    // qint64's maximum is 9223372036854775807 fen. most/100 yuan is 9223372036854775800 fen, and 7
    // fen of postage reaches the maximum exactly, while 8 fen or one more unit overflows.
    const qint64 most = std::numeric_limits<qint64>::max();
    EXPECT_EQ(lineTotal("1.00", most / 100, "0.07"), "92233720368547758.07");
    EXPECT_EQ(lineTotal("1.00", most / 100 + 1, "0"), "") << "the product does not fit";
    EXPECT_EQ(lineTotal("1.00", most / 100, "0.08"), "") << "the sum does not fit";
}

TEST_F(OrderParametersTest, CreationAddsTheAddressNoteDeviceAndTheKeyOfThePurchase)
{
    const Value lines =
        PurchaseCalls::orderLines({cartLine(), cartLine()}, PurchaseCalls::OrderForm::DeviceCart, QString());
    // firstOnly sets the address on the first entry only; with it false, every entry gets the
    // address.
    for (const bool firstOnly : {false, true}) {
        SCOPED_TRACE(firstOnly ? "buy now" : "carts");
        const Value made = PurchaseCalls::forCreation(lines, "7", "周末送", "iPhone9,1", "key-1", firstOnly);
        ASSERT_EQ(made.size(), 2);
        EXPECT_EQ(made.at(0)[QStringLiteral("addressId")].text(), "7");
        EXPECT_EQ(made.at(0)[QStringLiteral("description")].text(), "周末送");
        EXPECT_EQ(made.at(0)[QStringLiteral("deviceId")].text(), "iPhone9,1");
        EXPECT_EQ(made.at(0)[QStringLiteral("requestId")].text(), "key-1");
        // The purchase key goes on the first entry alone, in both modes.
        EXPECT_FALSE(made.at(1).contains(QStringLiteral("requestId")));
        // Without firstOnly, the second entry keeps the "1111" that orderLines put there.
        EXPECT_EQ(made.at(1)[QStringLiteral("addressId")].text(), firstOnly ? "1111" : "7");
    }
    // forCreation works on a copy, so the lines passed in keep their "1111".
    EXPECT_EQ(lines.at(0)[QStringLiteral("addressId")].text(), "1111")
        << "the screen's lines stay as they were";
}

TEST_F(OrderParametersTest, PaymentCarriesTheAmountInFenAndTheOrderWideKeysOnItsFirstEntry)
{
    const QStringList everyEntry{"token",   "productId", "skuProps", "buyMax",
                                 "isFlash", "allPrice",  "postPrice"};
    const QStringList wide{"userId", "amount", "orderPlusPrice", "channel", "subject", "client_ip"};
    const QStringList made{"orderId", "orderSn", "order_no"};

    PayPreParameters before = payment();
    const Value unmade = PurchaseCalls::paymentBody(before, PayPreParameters::Variant::Checkout);
    ASSERT_EQ(unmade.size(), 3);
    // Only the first entry carries the order-wide keys.
    EXPECT_EQ(keysOf(unmade.at(0)), sorted(everyEntry + wide));
    EXPECT_EQ(keysOf(unmade.at(1)), sorted(everyEntry));
    // amount is in fen as text, while orderPlusPrice is in yuan with two decimals: 2000 fen gives
    // "20.00".
    EXPECT_EQ(unmade.at(0)[QStringLiteral("amount")].text(), "44690");
    EXPECT_EQ(unmade.at(0)[QStringLiteral("orderPlusPrice")].text(), "20.00");
    // A checkout's subject joins every line's title with commas.
    EXPECT_EQ(unmade.at(0)[QStringLiteral("subject")].text(), "T恤,面膜,四件套");
    EXPECT_EQ(unmade.at(0)[QStringLiteral("client_ip")].text(), "192.168.1.8");
    // buyMax carries the line's count, which is "1" for the second line.
    EXPECT_EQ(unmade.at(1)[QStringLiteral("buyMax")].text(), "1") << "the line's count";

    PayPreParameters again = payment();
    again.orderId = "100001";
    again.orderSn = "2026030209000000100001";  // 22 characters
    const Value detail = PurchaseCalls::paymentBody(again, PayPreParameters::Variant::PayAgain);
    EXPECT_EQ(keysOf(detail.at(0)), sorted(everyEntry + wide + made));
    // order_no keeps the first 20 characters of the 22-character orderSn.
    EXPECT_EQ(detail.at(0)[QStringLiteral("order_no")].text(), "20260302090000001000");
    EXPECT_EQ(detail.at(0)[QStringLiteral("orderSn")].text(), again.orderSn);
    // Paying again puts only the first line's title in the subject.
    EXPECT_EQ(detail.at(0)[QStringLiteral("subject")].text(), "T恤");

    const struct {
        const char *orderSn;
        const char *orderNo;
    } cuts[] = {{"1234567890123456789012345", "12345678901234567890"},
                {"12345678901234567890", "12345678901234567890"},
                {"123", "123"}};
    for (const auto &c : cuts) EXPECT_EQ(PayPreParameters::orderNo(QLatin1String(c.orderSn)), c.orderNo);

    const struct {
        const char *amount;
        const char *sent;
    } amounts[] = {{"12.5", "1250"},  {"0.01", "1"},     {"19.9", "1990"},
                   {"19.99", "1999"}, {"99.99", "9999"}, {"167772.18", "16777218"}};
    for (const auto &c : amounts) {
        SCOPED_TRACE(c.amount);
        PayPreParameters pay = payment();
        pay.amount = *platform::Money::ofYuanText(QString::fromLatin1(c.amount));
        EXPECT_EQ(PurchaseCalls::paymentBody(pay, PayPreParameters::Variant::Checkout)
                      .at(0)[QStringLiteral("amount")]
                      .text(),
                  c.sent);
    }
    // With no lines, paymentBody builds no entries, so the order-wide keys go nowhere.
    EXPECT_EQ(PurchaseCalls::paymentBody(PayPreParameters(), PayPreParameters::Variant::Checkout).size(), 0)
        << "no lines, no entries";
}

// A line's amount goes in the form of the payment's variant: with two decimals from a checkout, as the
// number it is for an order made before; its postage as the number it is from both.
TEST_F(OrderParametersTest, EachVariantWritesALinesAmountsInItsOwnForm)
{
    const struct {
        const char *name;
        PayPreParameters::Variant variant;
        QStringList allPrices;
    } rows[] = {
        {"checkout", PayPreParameters::Variant::Checkout, {"128.00", "39.90", "299.00"}},
        {"pay again", PayPreParameters::Variant::PayAgain, {"128", "39.9", "299"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const Value body = PurchaseCalls::paymentBody(payment(), row.variant);
        QStringList allPrices, postPrices;
        for (const Value &entry : body.array()) {
            allPrices << entry[QStringLiteral("allPrice")].text();
            postPrices << entry[QStringLiteral("postPrice")].text();
        }
        EXPECT_EQ(allPrices, row.allPrices);
        // Postage is sent the same way for both variants: 1000 fen as "10", and none as "0".
        EXPECT_EQ(postPrices, (QStringList{"10", "10", "0"}));
    }
}

// A key is reused while the lines are equal, changes when the lines change, and renew() forces a
// new key even for unchanged lines.
TEST(PurchaseKeyTest, OneKeyPerPurchaseUntilWhatIsBoughtChanges)
{
    Value lines = Value::Array{};
    lines.append(Value(Value::Object{{QStringLiteral("productId"), Value("1001")}}));
    PurchaseKey key;
    const QString first = key.keyFor(lines);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(key.keyFor(lines), first) << "a second tap is the same purchase";

    Value changed = lines;
    changed.append(Value(Value::Object{{QStringLiteral("productId"), Value("1026")}}));
    const QString second = key.keyFor(changed);
    EXPECT_NE(second, first);
    key.renew();
    EXPECT_NE(key.keyFor(changed), second);
}

}  // namespace
