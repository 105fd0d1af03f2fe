/*
 * Checks how a banner record copies a server dictionary into text fields. Numbers become their
 * decimal text, while absent or null values become placeholders that differ from field to field.
 */
#include "home/records/RPHomeBannerEntity.h"

#include <gtest/gtest.h>

#include "support/Printers.h"

using platform::Value;

namespace {

TEST(RPHomeBannerEntity, FillsEveryField)
{
    RPHomeBannerEntity banner;
    banner.initWithDictionary(Value::Object{{"imageUrl", "http://s/b.jpg"},
                                            {"type", 2},
                                            {"relaId", 77},
                                            {"description", "http://s/page.html"},
                                            {"isDeleted", 0},
                                            {"newType", 1}});
    EXPECT_EQ(banner.bannerImageUrl, "http://s/b.jpg");
    EXPECT_EQ(banner.bannerType, "2");
    EXPECT_EQ(banner.bannerRelaId, "77");
    EXPECT_EQ(banner.bannerDesc, "http://s/page.html");
    EXPECT_EQ(banner.bannerIsDeleted, "0");
    EXPECT_EQ(banner.banerNewType, "1");
}

TEST(RPHomeBannerEntity, NewTypeNullIsMinusOneWhileOtherNullsKeepTheirText)
{
    struct Case {
        Value newType;
        const char *banerNewType;
    };
    // A JSON null newType becomes -1, while an absent one (a default Value) becomes (null); the
    // number 0 and the string "0" both give "0".
    const Case cases[] = {
        {Value::null(), "-1"}, {Value(), "(null)"}, {Value(0), "0"}, {Value("0"), "0"}, {Value(3), "3"},
    };
    for (const Case &c : cases) {
        // type is always JSON null here and gives <null>, not -1. The keys left out give (null),
        // except the image address, which comes out empty.
        Value item = Value::Object{{"type", nullptr}};
        item.insert("newType", c.newType);
        RPHomeBannerEntity banner;
        banner.initWithDictionary(item);
        EXPECT_EQ(banner.banerNewType, QString::fromUtf8(c.banerNewType)) << item.toJson().constData();
        EXPECT_EQ(banner.bannerType, "<null>");
        EXPECT_EQ(banner.bannerRelaId, "(null)");
        EXPECT_EQ(banner.bannerIsDeleted, "(null)");
        EXPECT_EQ(banner.bannerImageUrl, "");
    }
}

}  // namespace
