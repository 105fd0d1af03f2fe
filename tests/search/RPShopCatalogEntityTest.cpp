/*
 * Checks how RPShopCatalogEntity::initWithDid reads one catalog record. A number id is kept as its
 * text, a null becomes an empty text, and a value that is not an object still yields an entity.
 */
#include "search/records/RPShopCatalogEntity.h"

#include <gtest/gtest.h>

using platform::Value;

namespace {

TEST(RPShopCatalogEntityTest, ReadsACatalogWithNullsAsEmptyTexts)
{
    const auto catalog = RPShopCatalogEntity::initWithDid(Value::Object{{"catalogId", 10101},
                                                                        {"catalogName", "上衣"},
                                                                        {"imageUrl", Value::null()},
                                                                        {"isDeleted", "0"},
                                                                        {"pid", "101"}});
    // The number 10101 comes back as the text "10101".
    EXPECT_EQ(catalog->catalogId, QStringLiteral("10101"));
    EXPECT_EQ(catalog->catalogName, QStringLiteral("上衣"));
    EXPECT_EQ(catalog->imageUrl, QString(""));
    EXPECT_EQ(catalog->isDeleted, 0);
    EXPECT_EQ(catalog->pid, QStringLiteral("101"));
    // selBool is not in the record, so it starts false.
    EXPECT_FALSE(catalog->selBool);
    EXPECT_TRUE(RPShopCatalogEntity::initWithDid(Value("not a catalog"))->catalogName.isEmpty());
}

}  // namespace
