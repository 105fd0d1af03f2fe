/*
 * Checks that the home feed records fill from JSON-like values. Fields become text whatever the
 * JSON type, and missing or null values turn into set texts. A catalog's isDeleted is read as an
 * integer. Every record accepts any value shape without failing.
 */
#include <gtest/gtest.h>

#include "ui/shared/records/RPTagDetailProductEntity.h"

#include "home/records/RPHomeActiveEntity.h"
#include "home/records/RPHomeBannerEntity.h"
#include "home/records/RPHomeCatalogEntity.h"
#include "home/records/RPHomeLightProductEntity.h"
#include "home/records/RPHomeTagEntity.h"
#include "home/records/RPRecomThEntity.h"

#include "support/Printers.h"

using platform::Value;

namespace {

TEST(RPHomeTagEntity, FillsEveryField)
{
    RPHomeTagEntity tag;
    tag.initWithDictionary(Value::Object{{"imageUrl", "http://s/t.png"},
                                         {"isDeleted", 0},
                                         {"tag", "轻奢"},
                                         {"tagId", 31},
                                         {"tagColor", "#ff8800"}});
    EXPECT_EQ(tag.tagImageUrl, "http://s/t.png");
    // The number 0 for isDeleted and 31 for tagId both arrive as text.
    EXPECT_EQ(tag.tagIsDeleted, "0");
    EXPECT_EQ(tag.tagTitle, "轻奢");
    EXPECT_EQ(tag.tagId, "31");
    EXPECT_EQ(tag.tagColor, "#ff8800");

    // Refilling with only isDeleted null resets the earlier values. A null value reads "<null>", a
    // missing tagId reads "(null)", and a missing tag title reads empty, so fields differ in how
    // they show absence.
    tag.initWithDictionary(Value::Object{{"isDeleted", nullptr}});
    EXPECT_EQ(tag.tagIsDeleted, "<null>");
    EXPECT_EQ(tag.tagId, "(null)");
    EXPECT_EQ(tag.tagTitle, "");
}

TEST(RPHomeActiveEntity, FillsFromTheWholeReply)
{
    RPHomeActiveEntity active;
    active.initWithDictionary(Value::Object{{"status", "0"},
                                            {"ISACTITY", 1},
                                            {"actityImageUrl", "http://s/a.jpg"},
                                            {"actityUrl", "http://s/a.html"}});
    // The number 1 becomes the text "1", and the extra status key does not hinder the fill.
    EXPECT_EQ(active.ISACTITY, "1");
    EXPECT_EQ(active.actityImageUrl, "http://s/a.jpg");
    EXPECT_EQ(active.actityUrl, "http://s/a.html");
}

TEST(RPHomeCatalogEntity, IsDeletedIsTheIntegerValue)
{
    // Numeric text is parsed with its sign and leading zero, so "-06" gives -6. Missing, null and
    // non-numeric values give 0, and 2.9 is cut to 2.
    const struct {
        Value isDeleted;
        qint64 value;
    } cases[] = {{Value(0), 0},      {Value("1"), 1},  {Value("-06"), -6}, {Value(), 0},
                 {Value::null(), 0}, {Value("ok"), 0}, {Value(2.9), 2}};
    for (const auto &c : cases) {
        // The item is rebuilt for each case so only isDeleted varies. The numeric catalogId 4
        // comes back as the text "4".
        Value item = Value::Object{{"catalogId", 4}, {"catalogName", "美妆"}, {"imageUrl", "http://s/c.png"}};
        item.insert("isDeleted", c.isDeleted);
        RPHomeCatalogEntity catalog;
        catalog.initWithDictionary(item);
        EXPECT_EQ(catalog.isDeleted, c.value) << item.toJson().constData();
        EXPECT_EQ(catalog.catalogId, "4");
        EXPECT_EQ(catalog.catalogName, "美妆");
        EXPECT_EQ(catalog.imageUrl, "http://s/c.png");
    }
}

// Whatever shape a reply item takes, every record fills without failing.
TEST(HomeFeedRecords, EveryRecordFillsFromAnyValue)
{
    // The shapes cover a missing value, null, a number, text, an array, and an object whose keys
    // hold values of the wrong type.
    const Value shapes[] = {Value(),
                            Value::null(),
                            Value(7),
                            Value("text"),
                            Value(Value::Array{1, 2}),
                            Value(Value::Object{{"productList", Value::Object{}},
                                                {"isDeleted", Value::Array{}},
                                                {"flashEndTime", "soon"},
                                                {"marketPrice", Value::Object{}}})};
    for (const Value &item : shapes) {
        RPHomeBannerEntity().initWithDictionary(item);
        RPHomeTagEntity().initWithDictionary(item);
        RPHomeLightProductEntity().initWithDictionary(item);
        RPHomeActiveEntity().initWithDictionary(item);
        RPRecomThEntity().initWithDictionary(item);
        RPHomeCatalogEntity().initWithDictionary(item);
        RPTagDetailProductEntity product;
        product.initWithDictionary(item);
        // marketPrice falls back to "0.00" for every shape, including when it is an object.
        EXPECT_EQ(product.marketPrice, "0.00") << item.toJson().constData();
    }
}

}  // namespace
