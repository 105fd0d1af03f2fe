/*
 * Checks how RPReportBaseModel fills a report record from a server answer and how RPRepoet2model
 * formats product prices. hasHead tells whether the answer's result array starts with an object.
 * initWithDictonary reads only that first entry: it turns numbers into text, the praise flag into
 * isPraised, and the millisecond createTime into a day. An answer without such an entry leaves the
 * record empty.
 */
#include "reports/records/RPReportBaseModel.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include "reports/records/RPRepoet2model.h"

#include "support/Printers.h"

using platform::Value;

namespace {

TEST(RPReportBaseModel, FillsFromTheFirstEntryOfTheAnswer)
{
    // 31 December 2018 is a Monday that falls in ISO week 1 of 2019.
    const qint64 noon = QDateTime(QDate(2018, 12, 31), QTime(12, 0)).toMSecsSinceEpoch();
    const Value answer =
        Value::Object{{"status", "0"},
                      {"result", Value::Array{Value::Object{{"bgImg", "http://s/a.jpg"},
                                                            {"title", "春日穿搭"},
                                                            {"description", "配色指南"},
                                                            {"content", "http://s/pages/a.html"},
                                                            {"content2", "说明"},
                                                            {"dailyId", 12},
                                                            {"praiseCount", 5},
                                                            {"isPraise", "1"},
                                                            {"createTime", noon}},
                                              Value::Object{{"title", "second"}}}}};
    ASSERT_TRUE(RPReportBaseModel::hasHead(answer));
    RPReportBaseModel model;
    model.initWithDictonary(answer);
    EXPECT_EQ(model.bgImg, "http://s/a.jpg");
    EXPECT_EQ(model.title, QStringLiteral("春日穿搭"));
    EXPECT_EQ(model.reportDes, QStringLiteral("配色指南"));
    EXPECT_EQ(model.content, "http://s/pages/a.html");
    EXPECT_EQ(model.content2, QStringLiteral("说明"));
    EXPECT_EQ(model.dailyId, "12");
    EXPECT_EQ(model.praiseCount, "5");
    EXPECT_TRUE(model.isPraised());
    EXPECT_EQ(model.createTime, "2018-12-31") << "the calendar year, also in the week of the new year";
}

TEST(RPReportBaseModel, AnswerWithoutAHeadLeavesTheRecordEmpty)
{
    for (const Value &result :
         {Value(), Value(Value::Array{}), Value("none"), Value(Value::Array{Value(3)})}) {
        SCOPED_TRACE(result.toJson().toStdString());
        const Value answer = Value::Object{{"status", "0"}, {"result", result}};
        EXPECT_FALSE(RPReportBaseModel::hasHead(answer));
        RPReportBaseModel model;
        model.initWithDictonary(answer);
        EXPECT_TRUE(model.title.isEmpty());
        EXPECT_FALSE(model.isPraised());
    }
}

TEST(RPRepoet2model, PricesTakeTwoDecimalsAndNoPostageShipsFree)
{
    struct Case {
        Value postPrice;
        bool free;
    };
    // Postage is free only when it is zero, whether sent as a number or as text such as "0" or
    // "0.00"; 8 and "0.5" are not free.
    const Case cases[] = {{0, true},  {"0.00", true},  {"0", true},
                          {8, false}, {"8.00", false}, {"0.5", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.postPrice.toJson().toStdString());
        RPRepoet2model product;
        product.initWithDictionary(Value::Object{
            {"productId", 1001}, {"marketPrice", 59}, {"basePrice", "128.5"}, {"postPrice", c.postPrice}});
        EXPECT_EQ(product.productId, "1001");
        // Prices get two decimals whether sent as numbers or text: 59 becomes "59.00" and "128.5"
        // becomes "128.50".
        EXPECT_EQ(product.marketPrice, "59.00");
        EXPECT_EQ(product.basePrice, "128.50");
        EXPECT_EQ(product.shipsFree(), c.free);
    }
}

}  // namespace
