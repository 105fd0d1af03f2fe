#include "orders/records/RPMyIndentEntity.h"

#include <gtest/gtest.h>

#include "platform/foundation/Value.h"

#include "ui/shared/records/RPIndentDetailsEntity.h"

#include "orders/records/RPIndentAddressEntity.h"
#include "orders/records/RPLogisticsEntity.h"
#include "orders/records/RPWaitForPostModel.h"

#include "support/CaseNames.h"

using platform::Value;

namespace {

// One way the store may send a field: as text, as a number, as null or not at all.
struct FieldCase {
    const char *name;
    Value sent;  // Value() with `missing` for a key that is not there
    bool missing;
    const char *text;  // what a text field keeps
    qint64 fen;        // what an amount field reads
};

class OrderRecordFieldsTest : public ::testing::TestWithParam<FieldCase> {
protected:
    static Value withField(const char *key)
    {
        Value dic = Value::Object{};
        if (!GetParam().missing) dic.insert(QLatin1String(key), GetParam().sent);
        return dic;
    }
};

// Every record reads a field the same way whichever form it arrived in; in particular a null is an
// empty text (shown and sent back as such) and an amount in exact fen.
TEST_P(OrderRecordFieldsTest, EachRecordReadsTheFieldTheSameWay)
{
    const QString text = QString::fromUtf8(GetParam().text);
    const qint64 fen = GetParam().fen;

    EXPECT_EQ(RPMyIndentEntity::myIndentEntityWithDic(withField("orderId")).orderId, text);
    EXPECT_EQ(RPMyIndentEntity::myIndentEntityWithDic(withField("allPrice")).allPricet, fen);
    EXPECT_EQ(RPMyIndentEntity::myIndentEntityWithDic(withField("skuDesc")).skuDesc, text);

    EXPECT_EQ(RPIndentDetailsEntity::indentDetailsModelWithDic(withField("skuDesc")).skuDesc, text);
    EXPECT_EQ(RPIndentDetailsEntity::indentDetailsModelWithDic(withField("count")).count, text);
    EXPECT_EQ(RPIndentDetailsEntity::indentDetailsModelWithDic(withField("allPrice")).allPrice, fen);
    EXPECT_EQ(RPIndentDetailsEntity::indentDetailsModelWithDic(withField("marketPrice")).market, fen);

    EXPECT_EQ(RPIndentAddressEntity::indentAddressEntityWithDic(withField("mobilephone")).mobilephone, text);
    EXPECT_EQ(RPLogisticsEntity::logEntityWithDic(withField("context")).context, text);
    EXPECT_EQ(RPWaitForPostModel::modelWithDic(withField("allPrice")).allPrice, fen);
    EXPECT_EQ(RPWaitForPostModel::modelWithDic(withField("tmsCode")).tms_code, text);
}

const FieldCase kFieldCases[] = {
    {"text", Value(QStringLiteral("19.99")), false, "19.99", 1999},
    {"number", Value(19.99), false, "19.99", 1999},
    {"whole_number", Value(qint64(128)), false, "128", 12800},
    {"null", Value::null(), false, "", 0},
    {"missing", Value(), true, "", 0},
};
INSTANTIATE_TEST_SUITE_P(Forms, OrderRecordFieldsTest, ::testing::ValuesIn(kFieldCases), NameFromField());

// The state's name, also for a state no list knows, and a null state (read as 0).
TEST(OrderRecordStateTest, TheStateNamesItsListAndAnUnknownOneNamesNothing)
{
    const struct {
        const char *name;
        Value orderType;
        qint64 state;
        const char *typeName;
    } cases[] = {
        {"unpaid", Value(qint64(0)), 0, "待支付"},
        {"shipped as text", Value(QStringLiteral("1")), 1, "待收货"},
        {"cancelled", Value(qint64(6)), 6, "已取消"},
        {"one past the list", Value(qint64(7)), 7, ""},
        {"off the shelf", Value(qint64(67)), 67, ""},
        {"negative", Value(qint64(-1)), -1, ""},
        {"null", Value::null(), 0, "待支付"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const RPMyIndentEntity entry = RPMyIndentEntity::myIndentEntityWithDic(
            Value::Object{{QStringLiteral("orderType"), c.orderType}});
        EXPECT_EQ(entry.orderType, c.state);
        EXPECT_EQ(entry.typeName, QString::fromUtf8(c.typeName));
    }
}

}  // namespace
