/*
 * Tests the record types behind the tag pages. RPTagDetailEntity has three fills, and each one
 * reads a different reply shape. The test checks what each fill sets and leaves, what an empty
 * reply yields, and the height measured for the sale description. It also checks which isSelect
 * values make RPTagEntity::isChosen true.
 */
#include "home/records/RPTagDetailEntity.h"

#include <gtest/gtest.h>

#include "platform/foundation/Value.h"
#include "platform/text/FixedTextMeasurer.h"
#include "platform/text/TextMeasurer.h"

#include "home/records/RPTagEntity.h"

using platform::Value;

namespace {

TEST(RPTagDetailEntityTest, EachFillReadsItsReplyShapeAndMissingKeysLeaveFieldsEmpty)
{
    RPTagDetailEntity tag;
    tag.initWithDictionary(
        Value::Object{{"tagId", 12}, {"tag", "运动达人"}, {"description", "动起来"}, {"productCounts", 27}});
    EXPECT_EQ(tag.tagId, QStringLiteral("12"));
    EXPECT_EQ(tag.tag, QStringLiteral("运动达人"));
    EXPECT_EQ(tag.tagDescription, QStringLiteral("动起来"));
    EXPECT_EQ(tag.productCounts, QStringLiteral("27"));

    RPTagDetailEntity catalog;
    // The catalog fill maps catalogName to tag and recommend to tagDescription, and leaves
    // imageUrl empty when the reply has no such key.
    catalog.initNewWithDictionary(
        Value::Object{{"catalogName", "服饰"}, {"recommend", "穿出好气质"}, {"imageUrlBig", "big"}});
    EXPECT_EQ(catalog.tag, QStringLiteral("服饰"));
    EXPECT_EQ(catalog.tagDescription, QStringLiteral("穿出好气质"));
    EXPECT_EQ(catalog.imageUrlBig, QStringLiteral("big"));
    EXPECT_TRUE(catalog.imageUrl.isEmpty());

    RPTagDetailEntity sale;
    sale.initFreshWidthDictionary(
        Value::Object{{"currentTime", 1'700'000'000'123}, {"freshProductTitle", "限时闪购"}});
    // currentTime is kept as a double, which still holds this 13-digit value exactly.
    EXPECT_EQ(sale.currentTime, 1'700'000'000'123.0);
    EXPECT_EQ(sale.freshProductTitle, QStringLiteral("限时闪购"));
    EXPECT_TRUE(sale.freshProductDescription.isEmpty());

    // The two fields written through "%@" say so for a key the reply lacks.
    RPTagDetailEntity missing;
    missing.initWithDictionary(Value::Object{});
    missing.initFreshWidthDictionary(Value::Object{});
    EXPECT_EQ(missing.tagId, QStringLiteral("(null)"));
    EXPECT_EQ(missing.salesCounts, QStringLiteral("(null)人在抢"));
    // A missing tag stays empty instead of reading "(null)".
    EXPECT_TRUE(missing.tag.isEmpty());
}

TEST(RPTagDetailEntityTest, TheSaleDescriptionIsMeasuredAtTheWidthTheHeaderLaysItOut)
{
    // A fixed measurer makes widths predictable; resetting it afterwards keeps it out of later
    // tests.
    platform::TextMeasurer::setShared(std::make_shared<platform::FixedTextMeasurer>());
    RPTagDetailEntity sale;
    sale.freshProductDescription = QString(30, QChar(u'抢'));
    // 14-point characters in 375 − 40 points: 23 a line, so two lines.
    EXPECT_EQ(sale.getFreshRecomdHeigh(375),
              2 * platform::TextMeasurer::shared().lineHeight(platform::Font::system(14)));
    platform::TextMeasurer::setShared(nullptr);
}

TEST(RPTagEntityTest, OnlyATagMarkedOneIsChosen)
{
    struct Case {
        const char *name;
        Value isSelect;
        bool chosen;
    };
    // Both the number 1 and the string "1" count as chosen; 0, a missing value and null do not.
    for (const Case &c : {Case{"one", 1, true}, Case{"the text one", "1", true}, Case{"zero", 0, false},
                          Case{"missing", Value(), false}, Case{"null", Value::null(), false}}) {
        SCOPED_TRACE(c.name);
        Value item = Value::Object{{"tagId", 7}, {"tag", "居家"}, {"isDeleted", 0}};
        item.insert("isSelect", c.isSelect);
        RPTagEntity tag;
        tag.initWithDictionary(item);
        EXPECT_EQ(tag.isChosen(), c.chosen);
        EXPECT_EQ(tag.tagId, QStringLiteral("7"));
        // isDeleted is read as text, so the number 0 comes back as "0".
        EXPECT_EQ(tag.isDeleted, QStringLiteral("0"));
    }
}

}  // namespace
