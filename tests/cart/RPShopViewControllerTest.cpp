/*
 * Tests the on-device cart screen, which reads its lines from CartFile in the data folder rather
 * than from the server. SetUp creates the file's tables, sets dbIndex to 1, logs in and routes
 * /user/cutime to a fixed store time. open() writes the given lines and pushes a new
 * RPShopViewController, and checkout() taps buy, waits for the clock reply and advances time.
 * line() builds each line from a LineSpec. Tests cover the empty view, row heights and totals,
 * count limits, deletion, the login and flash-sale checks at checkout, and rereading the file when
 * the screen comes back.
 */
#include "cart/RPShopViewController.h"

#include <gtest/gtest.h>

#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"

#include "ui/base/RPBaseNavigationController.h"

#include "ui/shared/CartFile.h"
#include "ui/shared/PurchaseCalls.h"
#include "ui/shared/records/RPProductDetailSkuEntity.h"
#include "ui/shared/scenes/ShopSureScene.h"

#include "account/RPLoginViewController.h"
#include "cart/CartFixture.h"
#include "cart/RPShopBottomView.h"
#include "cart/RPShopCellTableViewCell.h"
#include "cart/RPShopTableViewCell.h"

#include "support/AnalyticsLog.h"
#include "support/SceneStub.h"
#include "support/ScreenTestBase.h"

using platform::IndexPath;
using platform::Value;
using namespace cartfixture;

namespace {

// The store clock in milliseconds; flash end times are compared against it in seconds, hence
// kNowMs / 1000.
constexpr qint64 kNowMs = 1'700'000'000'000;

struct LineSpec {
    QString productId;
    QString price;
    QString buyNum;
    QString buyMax = QStringLiteral("10");
    // isNull, not isEmpty, decides, so only the default QString() makes an ordinary line.
    QString flashPrice = QString();  // a flash-sale line when set
    quint64 flashEndTime = 0;
    QStringList properties = {QStringLiteral("白")};
    QString postPrice = QStringLiteral("0");
};

// Every line gets a title and skuProps derived from its id, vendor 3, and one property under the
// same name for each value listed.
std::shared_ptr<RPProductDetailEntity> line(const LineSpec &spec)
{
    auto line = std::make_shared<RPProductDetailEntity>();
    line->productId = spec.productId;
    line->title = QStringLiteral("商品") + spec.productId;
    line->skuProps = QStringLiteral("11:") + spec.productId;
    line->imageUrl = QStringLiteral("http://127.0.0.1:1/images/p.jpg");
    line->marketPrice = spec.price;
    line->buyNum = spec.buyNum;
    line->buyMax = spec.buyMax;
    line->vendorId = QStringLiteral("3");
    // A flash line gets isFlashStr 1 and its flash price; an ordinary one gets 0 for both.
    line->isFlashStr = spec.flashPrice.isNull() ? QStringLiteral("0") : QStringLiteral("1");
    line->flashPrice = spec.flashPrice.isNull() ? QStringLiteral("0") : spec.flashPrice;
    line->flashEndTime = spec.flashEndTime;
    line->postPrice = spec.postPrice;
    for (const QString &value : spec.properties) {
        auto property = std::make_shared<RPProductDetailSkuEntity>();
        property->proName = QStringLiteral("颜色");
        property->selectdValueName = value;
        line->pros.push_back(property);
    }
    return line;
}

// The on-device cart over a file written beforehand, pushed on a navigation stack against the test store.
class RPShopViewControllerTest : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        SceneStub<ShopSureScene>::registerStub();
        RPLoginViewController::registerScene();
        ASSERT_TRUE(CartFile::createTables(dataFolder()));
        defaults().set("dbIndex", "1");
        logIn();
        store.route("/user/cutime", Value::Object{{"status", 0}, {"currentTime", kNowMs}});
        root = std::make_shared<RPBaseViewController>();
        navigation = showInNavigation<RPBaseNavigationController>(root);
    }

    void TearDown() override
    {
        waitForReplies();
        screen.reset();
        navigation.reset();
        root.reset();
        ScreenTestBase::TearDown();
    }

    void open(const CartFile::Lines &lines)
    {
        // The file is written before the screen exists, so the new screen shows what the file
        // holds.
        ASSERT_TRUE(CartFile::save(dataFolder(), lines));
        screen = std::make_shared<RPShopViewController>();
        navigation->pushViewController(screen, false);
        window().layoutIfNeeded();
    }

    std::shared_ptr<RPShopTableViewCell> row(int index) const
    {
        return std::dynamic_pointer_cast<RPShopTableViewCell>(
            screen->tableView()->cellForRow(IndexPath::forRow(index, 0)));
    }

    // Reads text such as 24.80元 from the price view.
    QString total() const { return screen->priceView()->priceLbl->text(); }

    void checkout()
    {
        ASSERT_TRUE(tap(screen->buyButton().get()));
        EXPECT_TRUE(waitForReplies());
        advance(0.5);
    }

    QStringList countsInFile() const
    {
        QStringList counts;
        for (const auto &saved : CartFile::read(dataFolder())) counts.append(saved->buyNum);
        return counts;
    }

    std::shared_ptr<RPBaseViewController> root;
    std::shared_ptr<RPBaseNavigationController> navigation;
    std::shared_ptr<RPShopViewController> screen;
};

TEST_F(RPShopViewControllerTest, AnEmptyCartShowsOnlyTheWayBackToShopping)
{
    open({});
    EXPECT_EQ(screen->tableView(), nullptr);
    EXPECT_EQ(screen->buyButton(), nullptr);
    ASSERT_TRUE(screen->emptyPicture());
    ASSERT_TRUE(screen->emptyBand());
    screenshot("RPShopViewController-empty");
    for (const bool band : {false, true}) {
        // The first pass taps the picture. The second pushes the same screen again and taps the
        // band; both lead back to root.
        if (band) navigation->pushViewController(screen, false);
        const std::shared_ptr<platform::View> way =
            band ? screen->emptyBand() : std::shared_ptr<platform::View>(screen->emptyPicture());
        ASSERT_TRUE(tap(way.get()));
        advance(0.5);
        EXPECT_EQ(navigation->topViewController(), root);
    }
}

TEST_F(RPShopViewControllerTest, LinesShowWithTheirPropertiesAndAFlashPricedTotal)
{
    open({line({"1", "19.90", "2", "10", "9.90", quint64(kNowMs / 1000 + 60), {"白", "M"}}),
          line({"2", "5", "1"})});
    ASSERT_EQ(screen->tableView()->numberOfRows(0), 2);
    // Row height is 94 plus 30 per property: 154 with two and 124 with one.
    EXPECT_EQ(screen->tableView()->rectForRow(IndexPath::forRow(0, 0)).height(), 2 * 30 + 94);
    EXPECT_EQ(screen->tableView()->rectForRow(IndexPath::forRow(1, 0)).height(), 30 + 94);
    const auto first = row(0);
    EXPECT_EQ(first->titleLbl->text(), "商品1");
    EXPECT_EQ(first->buyNum->text(), "2");
    ASSERT_EQ(first->tableView->numberOfRows(0), 2);
    const auto size = std::dynamic_pointer_cast<RPShopCellTableViewCell>(
        first->tableView->cellForRow(IndexPath::forRow(1, 0)));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->valueLbl->text(), "M");
    EXPECT_EQ(total(), "24.80元") << "flash lines at their flash price, no postage";
    screenshot("RPShopViewController");
}

// The total counts to the fen, also where a single-precision float no longer holds every fen.
TEST_F(RPShopViewControllerTest, ALargeTotalIsShownToTheFen)
{
    // 167772.18 + 2 × 0.01 = 167772.20.
    open({line({"1", "167772.18", "1"}), line({"2", "0.01", "2"})});
    EXPECT_EQ(total(), "167772.20元");
}

TEST_F(RPShopViewControllerTest, PlusAndMinusKeepTheCountWithinOneAndTheLimit)
{
    struct Row {
        const char *name;
        const char *buyNum;
        const char *buyMax;
        const char *afterPlus;
        const char *afterMinus;
    };
    // Plus stops at buyMax and pulls a count above it back down, 7 to 5. Minus never goes under 1.
    // A zero or non-numeric count goes to 1 either way. A limit of 0, or none, blocks plus.
    const Row rows[] = {
        {"below the limit", "3", "5", "4", "2"},
        {"at the limit", "5", "5", "5", "4"},
        {"above the limit", "7", "5", "5", "6"},
        {"one", "1", "5", "2", "1"},
        {"zero", "0", "5", "1", "1"},
        {"no number", "x", "5", "1", "1"},
        {"a limit of 0", "3", "0", "3", "2"},
        {"no limit", "3", nullptr, "3", "2"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        for (const bool plus : {true, false}) {
            navigation->popToRootViewController(false);
            // Each tap starts from a freshly written file and a new screen.
            open({line({"1", "5", row.buyNum, row.buyMax})});
            const auto cell = this->row(0);
            ASSERT_TRUE(tap((plus ? cell->addBtn : cell->reduceBtn).get()));
            const QString expected = QString::fromUtf8(plus ? row.afterPlus : row.afterMinus);
            EXPECT_EQ(cell->buyNum->text(), expected);
            EXPECT_EQ(screen->products().front()->buyNum, expected);
            // At price 5, the total is 5 × the new count.
            EXPECT_EQ(total(), QString::asprintf("%.2f元", 5.0 * expected.toInt()));
        }
    }
    EXPECT_EQ(recordedAnalytics().filter("ShoppingCar").mid(0, 2),
              (QStringList{"ShoppingCar_countUp", "ShoppingCar_countDown"}));
}

TEST_F(RPShopViewControllerTest, ADeleteAsksFirstAndTheLastOneEmptiesTheFile)
{
    open({line({"1", "5", "1"}), line({"2", "6", "2"})});
    // The first delete tap is cancelled, so both lines stay.
    ASSERT_TRUE(tap(row(0)->deletedBtn.get()));
    ASSERT_EQ(platform::AlertView::visibleAlerts().size(), 1u);
    EXPECT_EQ(platform::AlertView::visibleAlerts().front()->title(), "提示");
    EXPECT_EQ(alertMessages(), QStringList{"是否确认删除"});
    ASSERT_TRUE(tapAlertButton("取消"));
    EXPECT_EQ(screen->products().size(), 2u);

    ASSERT_TRUE(tap(row(0)->deletedBtn.get()));
    ASSERT_TRUE(tapAlertButton("确认"));
    advance(0.5);
    ASSERT_EQ(screen->products().size(), 1u);
    // The file now holds only the remaining line, with its count of 2.
    EXPECT_EQ(countsInFile(), QStringList{"2"});
    EXPECT_EQ(total(), "12.00元");

    // Lays out again so row 0 is the remaining line's cell.
    window().layoutIfNeeded();
    ASSERT_TRUE(tap(row(0)->deletedBtn.get()));
    ASSERT_TRUE(tapAlertButton("确认"));
    advance(0.5);
    EXPECT_TRUE(screen->products().empty());
    EXPECT_TRUE(screen->emptyPicture());
    EXPECT_EQ(screen->tableView(), nullptr);
    EXPECT_TRUE(CartFile::read(dataFolder()).empty());
    // Deleting the last line also sets dbIndex to 0.
    EXPECT_EQ(defaults().string("dbIndex"), "0");
    // Three delete taps, the cancelled one included, give three events.
    EXPECT_EQ(recordedAnalytics().filter("ShoppingCar_Delete").size(), 3);
}

TEST_F(RPShopViewControllerTest, CheckoutWantsALoginThenWritesTheOrderLines)
{
    logOut();
    open({line({"1", "9.90", "3", "10", QString(), 0, {"白"}, "10"}),
          line({"2", "19.90", "1", "10", "9.90", quint64(kNowMs / 1000)})});
    checkout();
    EXPECT_TRUE(std::dynamic_pointer_cast<RPLoginViewController>(navigation->topViewController()));
    EXPECT_TRUE(store.requests("/user/cutime").empty()) << "no clock without a login";
    navigation->popViewController(false);
    advance(0.5);

    logIn();
    checkout();
    const auto sure = std::dynamic_pointer_cast<SceneStub<ShopSureScene>>(navigation->topViewController());
    ASSERT_TRUE(sure) << "a sale ending this very second has not ended";
    EXPECT_EQ(sure->inputs->preView.lock(), screen);
    // Rebuilds the order lines from the contents handed to the confirmation scene.
    const Value lines = PurchaseCalls::orderLines(sure->inputs->productContents,
                                                  PurchaseCalls::OrderForm::DeviceCart, QString());
    ASSERT_EQ(lines.size(), 2);
    const Value &first = lines.at(0);
    // Each order line has 13 fields.
    EXPECT_EQ(first.size(), 13);
    EXPECT_EQ(first["allPrice"], Value("39.70")) << "9.90 × 3 + postage 10";
    EXPECT_EQ(first["count"], Value("3"));
    EXPECT_EQ(first["addressId"], Value("1111"));
    EXPECT_EQ(first["plusType"], Value("1"));
    EXPECT_EQ(first["token"], Value("tk"));
    EXPECT_EQ(lines.at(1)["allPrice"], Value("9.90")) << "the flash price";
    EXPECT_EQ(lines.at(1)["isFlash"], Value("1"));
    EXPECT_EQ(recordedAnalytics().filter("ShoppingCar_Pay").size(), 2);
}

TEST_F(RPShopViewControllerTest, EndedFlashSaleLinesAreRepricedOnceTheShopperAgrees)
{
    // One second before the store clock, so both flash sales have ended.
    const quint64 ended = kNowMs / 1000 - 1;
    open({line({"1", "19.90", "1", "10", "9.90", ended, {"红"}}),
          line({"2", "29.90", "1", "10", "19.90", ended}), line({"3", "5", "1"})});
    checkout();
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_EQ(alertMessages(), QStringList{"已过时,是否刷新?"});
    // Only the two flash lines are listed as modified.
    EXPECT_EQ(screen->productsModified().size(), 2u);
    ASSERT_TRUE(tapAlertButton("确认"));
    advance(0.5);
    const CartFile::Lines saved = CartFile::read(dataFolder());
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0]->isFlashStr, "0");
    EXPECT_EQ(saved[0]->flashPrice, "19.90");
    EXPECT_EQ(saved[0]->pros.front()->selectdValueName, "红") << "the chosen colour stays a colour";
    EXPECT_EQ(total(), "54.80元");
    EXPECT_EQ(screen->promptStr(), "");

    // With no ended sales left, checkout now goes through.
    checkout();
    EXPECT_TRUE(std::dynamic_pointer_cast<SceneStub<ShopSureScene>>(navigation->topViewController()));
}

TEST_F(RPShopViewControllerTest, ARefusedClockKeepsTheShopperOnTheCart)
{
    // A 500 reply with an HTML body in place of the clock's JSON.
    store.route("/user/cutime", TestReply::raw(500, "text/html", "<html>oops</html>"));
    open({line({"1", "5", "1"})});
    checkout();
    EXPECT_EQ(navigation->topViewController(), screen);
    EXPECT_EQ(alertMessages().size(), 1);
}

TEST_F(RPShopViewControllerTest, ComingBackReadsTheFileSoAnOrderedCartStaysEmpty)
{
    open({line({"1", "5", "1"}), line({"2", "5", "1"})});
    ASSERT_TRUE(tap(row(1)->addBtn.get()));
    checkout();
    ASSERT_TRUE(std::dynamic_pointer_cast<SceneStub<ShopSureScene>>(navigation->topViewController()));
    // The file already holds 1 and 2, so checkout wrote the tapped count to the file.
    EXPECT_EQ(countsInFile(), (QStringList{"1", "2"})) << "saved before the order lines were taken";

    // The order is made: its confirmation empties the cart.
    ASSERT_TRUE(CartFile::clear(dataFolder()));
    navigation->popViewController(false);
    // On showing again the screen rereads the file and finds no lines.
    advance(0.5);
    EXPECT_TRUE(screen->products().empty());
    EXPECT_TRUE(screen->emptyPicture());
    EXPECT_TRUE(CartFile::read(dataFolder()).empty()) << "the ordered lines are not written back";

    // Counts changed and not yet saved survive leaving the screen.
    navigation->popToRootViewController(false);
    open({line({"1", "5", "1"})});
    ASSERT_TRUE(tap(row(0)->addBtn.get()));
    // Covering and uncovering the screen makes it show again without a checkout; the tapped count
    // of 2 is still there.
    navigation->pushViewController(std::make_shared<RPBaseViewController>(), false);
    navigation->popViewController(false);
    advance(0.5);
    EXPECT_EQ(screen->products().front()->buyNum, "2");
}

}  // namespace
