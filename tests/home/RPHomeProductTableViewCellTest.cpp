/*
 * Tests older table-style home rows shown in the HomeCellFixture feed. A hot tag row, a banner row
 * and a hot tag section each push a page and log one event. Also covered are the tag cloud row,
 * null text in a hot shop tag, the countdown box and the flash product row. The last test covers
 * the interest row, which pages through a routed store. Requests a test starts must finish before
 * teardown.
 */
#include "home/RPHomeProductTableViewCell.h"

#include <gtest/gtest.h>

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"

#include "home/HomeCellFixture.h"
#include "home/RPHomeBannersTableViewCell.h"
#include "home/RPHomeHotTagSection.h"
#include "home/RPHomeLightProductTableViewCell.h"
#include "home/RPHomeSelecteViewController.h"
#include "home/RPHomeTimeView.h"
#include "home/RPHotTagCell.h"
#include "home/RPHotTagTableViewCell.h"
#include "home/records/RPHotShopTagEntity.h"

using platform::Value;

namespace {

// The rows of a home screen laid out as a table, shown in a feed stand-in.
class OlderHomeRowsTest : public HomeCellFixture {
protected:
    void TearDown() override
    {
        // Replies still pending are waited for before the fixture is torn down, and a timeout
        // fails the test.
        EXPECT_TRUE(waitForReplies());
        HomeCellFixture::TearDown();
    }

    // Tag ids start at 30, so tag index 2 carries id "32", which is the id checked after the tap
    // below.
    static std::vector<std::shared_ptr<RPHomeTagEntity>> tags(int count)
    {
        std::vector<std::shared_ptr<RPHomeTagEntity>> list;
        for (int i = 0; i < count; ++i) {
            auto tag = std::make_shared<RPHomeTagEntity>();
            tag->tagId = QString::number(30 + i);
            tag->tagTitle = QStringLiteral("标签%1").arg(i);
            tag->tagColor = QStringLiteral("#00ff00");
            list.push_back(tag);
        }
        return list;
    }

    // With a current time of 1000 and an end of 1000 + secondsLeft, the product's own remaining
    // time equals secondsLeft.
    static std::shared_ptr<RPHomeLightProductEntity> flashProduct(double secondsLeft)
    {
        auto product = std::make_shared<RPHomeLightProductEntity>();
        product->title = QStringLiteral("声浪 真无线蓝牙耳机");
        product->flashPrice = QStringLiteral("169.00");
        product->basePrice = QStringLiteral("448.00");
        product->flashBuyMax = QStringLiteral("12");
        product->flashCurrentTime = 1000;
        product->flashEndTime = 1000 + secondsLeft;
        return product;
    }

    // Ids start at 100, so the item at index 1 is product "101".
    static std::vector<std::shared_ptr<RPTagDetailProductEntity>> firstPage(int count)
    {
        std::vector<std::shared_ptr<RPTagDetailProductEntity>> page;
        for (int i = 0; i < count; ++i) {
            auto product = std::make_shared<RPTagDetailProductEntity>();
            product->productId = QString::number(100 + i);
            page.push_back(product);
        }
        return page;
    }
};

TEST_F(OlderHomeRowsTest, TheHotTagRowSharesTheWidthAmongItsTagsAndOpensATagsList)
{
    const auto row = showCell<RPHotTagTableViewCell>();
    EXPECT_EQ(row->frame().size(), QSizeF(375, 82));
    struct Case {
        int tags;
        double buttonWidth;
    };
    // The 375 width is split evenly: 3 tags give 125 each at x 0, 125 and 250, and 1 tag gets the
    // full width. With 0 tags the row has no buttons.
    for (const Case &c : {Case{3, 125}, Case{1, 375}, Case{0, 0}}) {
        SCOPED_TRACE(c.tags);
        row->initWithEntity(tags(c.tags));
        ASSERT_EQ(row->buttons().size(), std::size_t(c.tags));
        for (int i = 0; i < c.tags; ++i)
            EXPECT_EQ(row->buttons()[std::size_t(i)]->frame(),
                      QRectF(c.buttonWidth * i, 0, c.buttonWidth, 82));
    }

    row->initWithEntity(tags(3));
    const auto &button = *row->buttons()[2];
    // The 46-square picture is centered in a 125-wide button: 62.5 − 23 = 39.5.
    EXPECT_EQ(button.picImageView()->frame(), QRectF(125 / 2.0 - 23, 0, 46, 46));
    EXPECT_EQ(button.titleLbl()->text(), QStringLiteral("标签2"));
    EXPECT_EQ(button.titleLbl()->textColor(), QColor(0, 255, 0));
    ASSERT_TRUE(tap(&button));
    const auto list = pushed<RPTagDetailViewController>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->tagId(), QStringLiteral("32"));
    EXPECT_EQ(events(), QStringList{QStringLiteral("HotTag")});
    ASSERT_TRUE(waitForReplies());
}

TEST_F(OlderHomeRowsTest, TheBannerRowCountsOnlyBannerTapsAndOpensTheBanner)
{
    const auto row = showCell<RPHomeBannersTableViewCell>();
    // The row height is 375 × 0.375 = 140.625.
    EXPECT_EQ(row->frame().size(), QSizeF(375, 375 * 0.375));
    auto banner = std::make_shared<RPHomeBannerEntity>();
    banner->bannerType = QStringLiteral("1");
    banner->bannerRelaId = QStringLiteral("1126");
    row->initWithEntity({banner});
    // The carousel's tap action is called directly. Banner type "1" opens a product page whose id
    // is the banner's related id.
    row->cyclSV()->contentViewTapAction();
    const auto detail = pushed<RPProductDetailViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), QStringLiteral("1126"));
    EXPECT_EQ(events(), QStringList{QStringLiteral("BannerClick")});
}

TEST_F(OlderHomeRowsTest, TheHotTagSectionOpensAllTagsToBrowse)
{
    // The scene is registered and /tag/list is routed to an empty result, so the section's push
    // and any requests it makes can complete.
    RPHomeSelecteViewController::registerScene();
    store.route(QStringLiteral("/tag/list"),
                Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), Value::Array{}}});
    auto section = RPHomeHotTagSection::instanceRPHometagSection();
    section->setSuperVC(feed);
    feed->view()->addSubview(section);
    section->setTop(100);
    // The button is 81.5 wide and ends 15 from the right: 375 − 81.5 − 15 = 278.5.
    EXPECT_EQ(section->checkAllBtn()->frame(), QRectF(375 - 81.5 - 15, 0, 81.5, 47));
    ASSERT_TRUE(tap(section->checkAllBtn().get()));
    const auto all = pushed<RPHomeSelecteViewController>();
    ASSERT_TRUE(all);
    EXPECT_FALSE(all->isSelect());
}

TEST_F(OlderHomeRowsTest, TheTagCloudRowShowsOnlyItsLastTexts)
{
    auto row = platform::makeView<RPHotTagCell>(QRectF(0, 0, 100, 80));
    // The given width of 100 is replaced by the 375 screen width.
    EXPECT_EQ(row->frame().width(), 375);
    EXPECT_EQ(row->selectionStyle(), platform::TableViewCell::SelectionStyle::None);
    row->initWithTagArr({QStringLiteral("T恤"), QStringLiteral("连衣裙")});
    row->initWithTagArr({QStringLiteral("面膜")});
    ASSERT_EQ(row->contentView()->subviews().size(), 1u) << "a refill takes the place of the tags before";
    // The tag view is inset 10 on each side: 375 − 20 = 355.
    EXPECT_EQ(row->tagView()->frame(), QRectF(10, 10, 355, 80));
    EXPECT_EQ(row->tagView()->textArray(), QStringList{QStringLiteral("面膜")});
    row->removeAllViews();
    EXPECT_TRUE(row->contentView()->subviews().empty());
}

TEST_F(OlderHomeRowsTest, AHotShopTagWithANullTextReadsEmpty)
{
    // A null tag text becomes an empty string, and a numeric tagId becomes "7".
    const auto tag = RPHotShopTagEntity::initRPHotShopTagEntityWithDictionary(
        Value::Object{{QStringLiteral("tag"), Value::null()}, {QStringLiteral("tagId"), 7}});
    EXPECT_EQ(tag->tag, QString(""));
    EXPECT_EQ(tag->tagId, QStringLiteral("7"));
}

TEST_F(OlderHomeRowsTest, TheCountdownBoxShowsHoursMinutesAndSecondsOrThatTheSaleIsOver)
{
    struct Case {
        const char *name;
        double productLeft;  // by the product's own times
        double given;        // what the fill hands over
        QString shown;
    };
    // At 36000 the first step shows 09:59:59 at once. Then 90061 = 86400 + 3661 drops the day and
    // shows 3660 s as 01:01:00. Last, the product's own zero wins over the given 500 and shows the
    // over text.
    for (const Case &c : {Case{"the first tick counts at once", 36000, 36000, "09:59:59"},
                          Case{"whole days are dropped", 90061, 90061, "01:01:00"},
                          Case{"the product's times win", 0, 500, "已结束"}}) {
        SCOPED_TRACE(c.name);
        const auto box = platform::makeView<RPHomeTimeView>(QRectF(0, 0, 83.2, 52));
        box->initWithEntity(flashProduct(c.productLeft), c.given);
        EXPECT_EQ(box->timeLbl()->text(), c.shown);
    }

    const auto box = platform::makeView<RPHomeTimeView>(QRectF(0, 0, 83.2, 52));
    // With no time given, the product's 2 seconds show as 00:00:01.
    box->initWithEntity(flashProduct(2));
    EXPECT_EQ(box->timeLbl()->text(), QStringLiteral("00:00:01"));
    box->initWithEntity(flashProduct(999));
    EXPECT_EQ(box->tempTime(), 1) << "a box already counting keeps its product";
    advance(1);
    EXPECT_EQ(box->timeLbl()->text(), QStringLiteral("00:00:00"));
    // At zero the box still holds its timer.
    ASSERT_TRUE(box->timer());
    advance(1);
    EXPECT_FALSE(box->timer()) << "the tick after zero stops it";
}

TEST_F(OlderHomeRowsTest, TheFlashRowCoversASoldOutPictureAndLaysOutItsPrices)
{
    // The fixed measurer makes each width the character count times a per-size width: the 7
    // characters of "¥169.00" give 7 × 20.
    useFixedTextMeasurer();
    auto row = platform::makeView<RPHomeLightProductTableViewCell>();
    const double pictureHeight = 375.0 / 3 * 2;
    // The picture is 250 high, so the row is 355 high, with a 10-high bottom strip at 345.
    EXPECT_EQ(row->frame().height(), pictureHeight + 105);
    EXPECT_EQ(row->bottomView()->frame(), QRectF(0, pictureHeight + 95, 375, 10));
    // Zero, negative and non-number stock each put the cover image over the picture.
    for (const QString &stock : {QStringLiteral("0"), QStringLiteral("-3"), QStringLiteral("抢光")}) {
        auto product = flashProduct(60);
        product->flashBuyMax = stock;
        row->initWithEntiy(product, 60);
        EXPECT_TRUE(row->backImage()->superview()) << stock.toStdString();
    }
    auto product = flashProduct(60);
    product->title = QStringLiteral("【限时】声浪耳机");
    row->initWithEntiy(product, 60);
    // The same row is refilled with stock 12 and the cover is taken off, so a fill must remove it
    // as well as add it.
    EXPECT_FALSE(row->backImage()->superview());
    EXPECT_EQ(row->title()->frame().left(), 10);
    const double titleTop = pictureHeight + 20;
    EXPECT_EQ(row->priceLbl()->text(), QStringLiteral("¥169.00"));
    // The price sits 32 below the title top. The market price starts 20 past the price width (140
    // + 20 = 160) and is struck over its full 98 width.
    EXPECT_EQ(row->priceLbl()->frame(), QRectF(15, titleTop + 32, 7 * 20, 20));
    EXPECT_EQ(row->marketLbl()->text(), QStringLiteral("¥448.00"));
    EXPECT_EQ(row->marketLbl()->frame(), QRectF(7 * 20 + 20, titleTop + 35, 7 * 14, 20));
    EXPECT_EQ(row->deleteView()->frame(), QRectF(0, 10, 7 * 14, 1));
    // The time box sits 15 from the right edge (375 − 83.2 − 15 = 276.8), level with the title.
    // Given 60 seconds, it shows 00:00:59.
    EXPECT_EQ(row->timeView()->frame(), QRectF(375 - 83.2 - 15, titleTop, 83.2, 52));
    EXPECT_EQ(row->timeView()->timeLbl()->text(), QStringLiteral("00:00:59"));
}

TEST_F(OlderHomeRowsTest, TheInterestRowKeepsItsFirstPageAndPagesOnByItsFooter)
{
    // The saved tag ids are sent as tagIdList in the page request below.
    platform::UserDefaults::standard().set(QStringLiteral("SELECTE_TAGS"), Value::Array{"4"});
    const QString path = QStringLiteral("/index/product/p");
    Value::Array secondPage;
    for (int i = 0; i < 3; ++i)
        secondPage.push_back(
            Value::Object{{QStringLiteral("productId"), 200 + i}, {QStringLiteral("title"), "T"}});
    store.route(path, Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), secondPage}});

    // The row is shown 64 down in a 375×600 rect. Its collection view height is based on the 667
    // screen: 667 − 49 − 64 = 554.
    const auto row = showCell<RPHomeProductTableViewCell>(QRectF(0, 64, 375, 600));
    row->initWithEntity(firstPage(4));
    row->initWithEntity(firstPage(9));
    ASSERT_EQ(row->entitys().size(), 4u) << "a row that has products keeps them";
    EXPECT_EQ(row->collectionView()->frame(), QRectF(10, 0, 355, 667 - 49 - 64));
    EXPECT_FALSE(row->collectionView()->isScrollEnabled());
    EXPECT_EQ(row->collectionView()->frameForItem({0, 0}).size(), RPHomeProductTableViewCell::itemSize());
    EXPECT_EQ(row->collectionView()->refreshHeader()->title(platform::RefreshControl::State::Idle),
              QStringLiteral("返回闪电专区"));

    // The next request asks for page 2. The 3 routed products are appended to the 4 kept, giving
    // 7, and index is expected to read 3.
    row->requestProductsWithUserTags();
    ASSERT_TRUE(waitForReplies());
    const Value sent = *store.lastRequest(path).json;
    EXPECT_EQ(sent[QStringLiteral("currentPage")], Value(2));
    EXPECT_EQ(sent[QStringLiteral("tagIdList")], Value(Value::Array{"4"}));
    ASSERT_EQ(row->entitys().size(), 7u);
    EXPECT_EQ(row->index(), 3);

    // Rerouting to an empty page makes the footer show no more data. The later call sends nothing,
    // so only 2 requests reach the path.
    store.route(path,
                Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), Value::Array{}}});
    row->requestProductsWithUserTags();
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(row->collectionView()->refreshFooter()->state(), platform::RefreshControl::State::NoMoreData);
    row->requestProductsWithUserTags();
    EXPECT_EQ(store.requests(path).size(), 2u) << "no page after an empty one";

    // Layout runs first, so the item cells exist before the tap on item 1, which opens product
    // "101" and logs one "Product" event.
    window().layoutIfNeeded();
    ASSERT_TRUE(tap(row->collectionView()->cellForItem({0, 1}).get()));
    const auto detail = pushed<RPProductDetailViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), QStringLiteral("101"));
    EXPECT_EQ(events(), QStringList{QStringLiteral("Product")});
}

}  // namespace
