/*
 * Checks two kinds of product-detail rows. The first is the combined price row, which shows its
 * offer box below the price only for a plus type it treats as an offer. The second is the
 * parameter and picture cells. Each of these hosts an inner table whose row count comes from the
 * list it was given and whose rows have fixed heights. The inner-table test mounts both cells in
 * the fixture's window and lays it out before reading any frame.
 */
#include "product/RPProductDetailTableViewCell.h"

#include <gtest/gtest.h>

#include "platform/ui/Label.h"

#include "product/ProductFixture.h"
#include "product/RPProductBaselImageTableViewCell.h"
#include "product/RPProductDetailParamTableViewCell.h"

namespace {

class OtherDetailRowsTest : public ProductFixture {};

TEST_F(OtherDetailRowsTest, TheCombinedRowShowsTheOfferBoxBelowThePriceOnlyForAnOffer)
{
    RPProductDetailTableViewCell row;
    RPProductDetailEntity product;
    product.initWithDictionary(
        Value::Object{{"title", "【新品】T恤"}, {"marketPrice", 59}, {"basePrice", 118}});
    // With no offer yet, the price label shows the market price (not the base price) with two
    // decimals, and the title starts at the row's left edge.
    row.initWithEntity(product);
    EXPECT_EQ(row.prices().priceLbl->text(), "¥59.00");
    EXPECT_EQ(row.prices().titleLbl->frame().left(), 0);
    RPProductPlusModel offer;
    offer.plusTitle = "满减";
    offer.plusDesc = "满100减20";
    // The row hides the box for both "0" and "-1". The type is streamed into the failure message
    // so a failing case names itself.
    for (const char *type : {"0", "-1"}) {
        offer.plusType = type;
        row.initwithModel(offer);
        EXPECT_TRUE(row.offer().reduceView->isHidden()) << type;
    }
    offer.plusType = "2";
    row.initwithModel(offer);
    EXPECT_FALSE(row.offer().reduceView->isHidden());
    // For an offer, the box is inset 10 from the left and sits 4 below the price label's bottom.
    // It is 355 wide, which leaves 10 on the right of the 375 screen, and 34 high.
    EXPECT_EQ(row.offer().reduceView->frame(),
              QRectF(10, row.prices().priceLbl->frame().bottom() + 4, 355, 34));
    // The box shows the offer's description, not its title.
    EXPECT_EQ(row.offer().reduceLabel->text(), "满100减20");
}

TEST_F(OtherDetailRowsTest, TheInnerTablesShowTheirRecordsAtTheirFixedHeights)
{
    show(std::make_shared<platform::ViewController>());
    auto parameters = std::make_shared<RPProductDetailParamTableViewCell>(QRectF(0, 0, 375, 600));
    window().rootViewController()->view()->addSubview(parameters);
    std::vector<std::shared_ptr<RPProductDetailParamEntity>> six;
    for (int i = 0; i < 6; ++i) six.push_back(std::make_shared<RPProductDetailParamEntity>());
    parameters->initWithDataArr(six);
    platform::TableView &inner = *parameters->productPramTableView();
    window().layoutIfNeeded();
    // The inner table ignores the cell's 600 height: it starts 10 down and is 667 - 64 = 603 high.
    EXPECT_EQ(inner.frame(), QRectF(0, 10, 375, 667 - 64));
    EXPECT_EQ(inner.numberOfRows(0), 6);
    // Rows are a fixed 40 high, so the sixth row (index 5) starts at 5 × 40 = 200.
    EXPECT_EQ(inner.rectForRow(platform::IndexPath{0, 5}), QRectF(0, 200, 375, 40));
    EXPECT_FALSE(inner.isUserInteractionEnabled()) << "taps inside it do nothing";
    EXPECT_EQ(inner.backgroundColor(), QColor("#eeeeee"));

    auto pictures = std::make_shared<RPProductBaselImageTableViewCell>(QRectF(0, 0, 375, 600));
    window().rootViewController()->view()->addSubview(pictures);
    std::vector<std::shared_ptr<RPProductDetailImageEntity>> three;
    for (int i = 0; i < 3; ++i)
        three.push_back(RPProductDetailImageEntity::initRPProductDetailImageEntityWithDic(
            Value::Object{{"imageWidth", 100}, {"imageHeight", 1000}, {"imageUrl", missing("p.jpg")}},
            platform::screen::width()));
    pictures->initWithDataArr(three);
    window().layoutIfNeeded();
    EXPECT_EQ(pictures->productImageTableView()->numberOfRows(0), 3);
    EXPECT_EQ(pictures->productImageTableView()->rectForRow(platform::IndexPath{0, 2}).height(), 300)
        << "whatever the picture's own height";

    // A list given after the first load shows only once the host reloads the inner table.
    pictures->initWithDataArr({three.front()});
    window().layoutIfNeeded();
    // Still three rows, because the inner table has not asked for its data again.
    EXPECT_EQ(pictures->productImageTableView()->numberOfRows(0), 3);
    pictures->productImageTableView()->reloadData();
    EXPECT_EQ(pictures->productImageTableView()->numberOfRows(0), 1);
}

}  // namespace
