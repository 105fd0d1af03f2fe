#include "platform/foundation/ValueObject.h"

#include <gtest/gtest.h>

#include <QStringList>

using platform::Value;
using platform::ValueObject;

namespace {

QStringList keysOf(const ValueObject &object)
{
    QStringList keys;
    for (const auto &[key, value] : object) keys.append(key);
    return keys;
}

// Members read back in key order however they came, as a map gives them; of repeated keys a list
// keeps the first and a JSON text the last.
TEST(ValueObject, MembersAreInKeyOrderAndRepeatedKeysResolveAsTheirSourceMeans)
{
    const ValueObject listed{{"b", 1}, {"a", 2}, {"c", 3}, {"a", 4}};
    EXPECT_EQ(keysOf(listed), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(listed.find("a")->second, Value(2));

    const ValueObject read = ValueObject::fromMembers({{"b", 1}, {"a", 2}, {"c", 3}, {"a", 4}, {"b", 5}});
    EXPECT_EQ(keysOf(read), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(read.find("a")->second, Value(4));
    EXPECT_EQ(read.find("b")->second, Value(5));
    EXPECT_EQ(read.find("z"), read.end());
}

TEST(ValueObject, ChangesKeepTheOrder)
{
    ValueObject object{{"m", 1}};
    EXPECT_TRUE(object.emplace("z", 2).second);
    EXPECT_FALSE(object.emplace("m", 9).second);  // an existing member stays
    EXPECT_EQ(object.find("m")->second, Value(1));
    EXPECT_FALSE(object.insert_or_assign("m", 3).second);
    EXPECT_EQ(object.find("m")->second, Value(3));
    object["a"] = 4;
    EXPECT_TRUE(object["new"].isMissing());
    EXPECT_EQ(keysOf(object), (QStringList{"a", "m", "new", "z"}));
    EXPECT_EQ(object.erase("new"), 1u);
    EXPECT_EQ(object.erase("new"), 0u);
    EXPECT_EQ(object, (ValueObject{{"z", 2}, {"a", 4}, {"m", 3}}));
}

}  // namespace
