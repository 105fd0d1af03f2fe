/*
 * Checks the cart's two views on their own: the add-on section header and the bottom bar. The
 * header test builds headers directly and compares their text and frames. The bar test runs a
 * table of totals through a newly built bar and through one kept bar fed each row by showTotals(),
 * and expects both to read alike.
 */
#include "cart/RPShopCarBottomView.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include "ui/shared/CardText.h"
#include "ui/shared/records/RPNetWorkShopCarEntity.h"

#include "cart/RPShopCarSectionView.h"

#include "support/ScreenTestBase.h"

namespace {

class ShopCarViewsTest : public ScreenTestBase {};

TEST_F(ShopCarViewsTest, TheAddOnHeaderFillsMissingWordsAndFitsItsBadgeToTheTitle)
{
    // Empty title and description fall back to the default words.
    const RPShopCarSectionView plain(QRectF(0, 0, 375, 35), QString(), QString());
    EXPECT_EQ(plain.plusLabel->text(), "优惠");
    EXPECT_EQ(plain.plueDescLable->text(), "以下商品为 优惠商品");
    // The badge sits at x 40, y 10, 20 high, as wide as its text at 12 points plus 10.
    EXPECT_EQ(plain.plusLabel->frame(), QRectF(40, 10, cardtext::width("优惠", 12) + 10, 20));

    // A longer title widens the badge and so narrows the description beside it.
    const RPShopCarSectionView longer(QRectF(0, 0, 375, 35), "满100减20，可跨店使用", "跨店满减大促销");
    EXPECT_EQ(longer.plueDescLable->text(), "以下商品为 满100减20，可跨店使用");
    EXPECT_GT(longer.plusLabel->width(), plain.plusLabel->width());
    EXPECT_LT(longer.plueDescLable->width(), plain.plueDescLable->width());
    for (const RPShopCarSectionView *header : {&plain, &longer}) {
        // The description starts 10 points right of the badge and ends 5 points inside the
        // 375-wide header.
        EXPECT_DOUBLE_EQ(header->plueDescLable->left(), header->plusLabel->right() + 10);
        EXPECT_DOUBLE_EQ(header->plueDescLable->right(), 375 - 5);
    }
}

TEST_F(ShopCarViewsTest, TheBottomBarShowsTheAnswersTotalsAndSelectAll)
{
    struct Row {
        const char *name;
        qint64 allPay;
        double total, post, plus;
        qint64 productCounts;
        const char *totalText, *postText, *plusText, *checkout;
    };
    // allPay 0 unselects and any other value, even -4, selects. fen() formats 5.005 as 5.00, so
    // that row shows 5.00.
    const Row rows[] = {
        {"nothing", 0, 0, 0, 0, 0, "合计:￥0.00", "运费￥0.00", "满减-￥0.00", "去结算(0)"},
        {"everything selected", 1, 129.7, 10, 20, 3, "合计:￥129.70", "运费￥10.00", "满减-￥20.00",
         "去结算(3)"},
        {"any other allPay selects", -4, 5.005, 0, 0, 12, "合计:￥5.00", "运费￥0.00", "满减-￥0.00",
         "去结算(12)"},
        {"amounts past a single-precision float's fen", 1, 167772.18, 0.01, 167772.18, 1, "合计:￥167772.18",
         "运费￥0.01", "满减-￥167772.18", "去结算(1)"},
    };
    // The screen keeps its bar from answer to answer: one that showed other totals, with lines marked
    // for deletion, shows each row's as a new bar does.
    RPShopCarBottomView kept(QRectF(0, 617, 375, 50), std::make_shared<RPNetWorkShopCarEntity>(), 1);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        auto totals = std::make_shared<RPNetWorkShopCarEntity>();
        // The record holds whole fen: the row's amount with two decimals.
        const auto fen = [](double yuan) {
            // The two-decimal text always parses here, so the optional is read directly.
            return *platform::Money::ofYuanText(QString::number(yuan, 'f', 2));
        };
        totals->orderAllprice = fen(row.total);
        totals->orderPostprice = fen(row.post);
        totals->orderPlusPrice = fen(row.plus);
        totals->productCounts = row.productCounts;
        const RPShopCarBottomView bar(QRectF(0, 617, 375, 50), totals, row.allPay);
        // Re-marked before every row, so showTotals must clear the mark and restore the delete
        // title each time.
        kept.deleteBtn->setSelected(true);
        kept.showTotals(totals, row.allPay);
        for (const RPShopCarBottomView *shown : {&bar, static_cast<const RPShopCarBottomView *>(&kept)}) {
            SCOPED_TRACE(shown == &bar ? "new bar" : "kept bar");
            EXPECT_EQ(shown->selectedBtn->isSelected(), row.allPay != 0);
            EXPECT_EQ(shown->allPriceLabel->text(), row.totalText);
            EXPECT_EQ(shown->postPriceLable->text(), row.postText);
            EXPECT_EQ(shown->plusPriceLabel->text(), row.plusText);
            EXPECT_EQ(shown->strikeBtn->currentTitle(), row.checkout);
            EXPECT_FALSE(shown->deleteBtn->isSelected());
            EXPECT_EQ(shown->cancelBtn->currentTitle(), "删除");
        }
        // Checked on the new bar only: it starts with the delete panel hidden.
        EXPECT_TRUE(bar.cancelView->isHidden());
    }
}

}  // namespace
