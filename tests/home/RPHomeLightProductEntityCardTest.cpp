/*
 * Checks that a flash sale product and a report product, each passed as the shared
 * ProductCardRecord, fill the same card in the same way. The title is copied, the market price
 * gets a ¥ prefix, and the base price is shown as stored.
 */
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/shared/CardFixture.h"
#include "ui/shared/RPTagDetailCollectionViewCell.h"

#include "home/records/RPHomeLightProductEntity.h"
#include "reports/records/RPReportProductModel.h"

using platform::Value;

namespace {

class ProductCardRecordsTest : public CardFixture {
protected:
    std::shared_ptr<RPTagDetailCollectionViewCell> card =
        std::make_shared<RPTagDetailCollectionViewCell>(QRectF(0, 0, 170, 258));
};

TEST_F(ProductCardRecordsTest, TheFlashSaleAndReportRecordsShowInTheSharedCard)
{
    auto flash = std::make_shared<RPHomeLightProductEntity>();
    // Prices are given as numbers here and as strings for the report. The card is compared with
    // each record's own stored text, so formatting does not affect this check.
    flash->initWithDictionary(Value::Object{{"title", "保温杯"}, {"marketPrice", 59}, {"basePrice", 128.5}});
    auto report = std::make_shared<RPReportProductModel>();
    report->title = "山茶里 每日坚果30包";
    report->marketPrice = "129.00";
    report->basePrice = "168.00";

    // Both records are cast to the base pointer, so the card takes them through the same
    // initWithEntity overload.
    for (const std::shared_ptr<ProductCardRecord> &record :
         {std::shared_ptr<ProductCardRecord>(flash), std::shared_ptr<ProductCardRecord>(report)}) {
        card->initWithEntity(record);
        EXPECT_EQ(card->titleTV()->text(), record->title);
        EXPECT_EQ(card->priceLbl()->text(), "¥" + record->marketPrice);
        EXPECT_EQ(card->basePriceLbl()->text(), record->basePrice);
    }
}

}  // namespace
