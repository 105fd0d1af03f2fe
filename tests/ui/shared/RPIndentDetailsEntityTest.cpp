/*
 * Checks how indentDetailsModelWithDic reads an order line from a loose dictionary. Nulls become
 * empty texts or zero, yuan amounts become integer fen, and a numeric orderId becomes text.
 * isFlash is true only for 1, whether given as a number or as text.
 */
#include "ui/shared/records/RPIndentDetailsEntity.h"

#include <gtest/gtest.h>

using platform::Value;

namespace {

TEST(RPIndentDetailsEntityTest, NullsReadAsEmptyTextsAndAmountsInFen)
{
    const auto line = RPIndentDetailsEntity::indentDetailsModelWithDic(
        Value::Object{{QStringLiteral("skuDesc"), Value::null()},
                      {QStringLiteral("allPrice"), QStringLiteral("12.5")},
                      {QStringLiteral("marketPrice"), QStringLiteral("10")},
                      {QStringLiteral("plusType"), QStringLiteral("2")},
                      {QStringLiteral("postPrice"), Value::null()},
                      {QStringLiteral("orderId"), 501}});
    EXPECT_EQ(line.skuDesc, QString()) << "shown and sent back empty, never as a stand-in text";
    // "12.5" yuan is 1250 fen and "10" is 1000 fen; the unit price lands in market, not in
    // marketPrice.
    EXPECT_EQ(line.allPrice, 1250);
    EXPECT_EQ(line.market, 1000);
    EXPECT_TRUE(line.marketPrice.isEmpty()) << "the key feeds the unit price only";
    EXPECT_EQ(line.plusType, 2);
    EXPECT_EQ(line.postPrice, 0);
    EXPECT_EQ(line.orderId, QStringLiteral("501"));
    EXPECT_TRUE(line.title.isEmpty());

    // Each row names an isFlash input and the flag it should give. An absent Value means the key
    // is left out of the dictionary entirely, which is a different case from an explicit null.
    const struct {
        const char *name;
        Value isFlash;
        bool flash;
    } flags[] = {
        {"0", 0, false}, {"text 0", "0", false}, {"null", Value::null(), false}, {"absent", Value(), false},
        {"1", 1, true},  {"text 1", "1", true}};
    for (const auto &flag : flags) {
        SCOPED_TRACE(flag.name);
        Value dic = Value::Object{};
        if (!flag.isFlash.isMissing()) dic.insert(QStringLiteral("isFlash"), flag.isFlash);
        EXPECT_EQ(RPIndentDetailsEntity::indentDetailsModelWithDic(dic).isFlash, flag.flash);
    }
}

}  // namespace
