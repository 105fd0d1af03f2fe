/*
 * Tests how reportpraise computes the look of the praise button. A parameterised suite runs
 * afterChange over every mix of the button's new state, the last detail answer's praise flag, and
 * counts 0, 1, 5 and 7. A plain test checks shown, which renders a detail answer as it arrives.
 * Both check the selected flag, the label text and the colour.
 */
#include "reports/ReportPraise.h"

#include <gtest/gtest.h>

#include "ui/base/UIColorHex.h"

#include "support/CaseNames.h"
#include "support/Printers.h"

namespace {

// One row of the table. NameFromField turns name into the test's name, and text is the expected
// label in UTF-8.
struct ChangeCase {
    std::string name;
    bool selected;  // the button after the change
    bool isPraise;  // of the last detail answer
    qint64 count;   // of the last detail answer
    const char *text;
};

class PraiseChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(PraiseChange, CountDerivesFromTheLastDetailAnswer)
{
    const ChangeCase &c = GetParam();
    const reportpraise::Look look = reportpraise::afterChange(c.selected, c.isPraise, c.count);
    EXPECT_EQ(look.selected, c.selected);
    EXPECT_EQ(look.text, QString::fromUtf8(c.text));
    // The colour depends only on the new state: #333333 when selected and #aaaaaa otherwise.
    EXPECT_EQ(UIColorHex::cssString(look.colour), c.selected ? "#333333" : "#aaaaaa");
}

// Praising adds one only when the answer was not praised: unpraised 5 shows 6, while praised 5
// stays 5. Withdrawing takes one only when the answer was praised: praised 7 shows 6, while
// unpraised 7 stays 7. A deselected result of 0 or less shows the text label; praised 1 withdrawn
// reaches 0 and shows the text. A selected 0 still shows "0".
INSTANTIATE_TEST_SUITE_P(
    ReportPraise, PraiseChange,
    ::testing::Values(ChangeCase{"praised_again_from_praised_0", true, true, 0, "0"},
                      ChangeCase{"praised_again_from_praised_1", true, true, 1, "1"},
                      ChangeCase{"praised_again_from_praised_5", true, true, 5, "5"},
                      ChangeCase{"praised_again_from_praised_7", true, true, 7, "7"},
                      ChangeCase{"praised_from_unpraised_0", true, false, 0, "1"},
                      ChangeCase{"praised_from_unpraised_1", true, false, 1, "2"},
                      ChangeCase{"praised_from_unpraised_5", true, false, 5, "6"},
                      ChangeCase{"praised_from_unpraised_7", true, false, 7, "8"},
                      // A praised report the server counts 0 for: nothing to take one from.
                      ChangeCase{"withdrawn_from_praised_0", false, true, 0, "收藏"},
                      ChangeCase{"withdrawn_from_praised_1", false, true, 1, "收藏"},
                      ChangeCase{"withdrawn_from_praised_5", false, true, 5, "4"},
                      ChangeCase{"withdrawn_from_praised_7", false, true, 7, "6"},
                      ChangeCase{"withdrawn_from_unpraised_0", false, false, 0, "收藏"},
                      ChangeCase{"withdrawn_from_unpraised_1", false, false, 1, "1"},
                      ChangeCase{"withdrawn_from_unpraised_5", false, false, 5, "5"},
                      ChangeCase{"withdrawn_from_unpraised_7", false, false, 7, "7"}),
    NameFromField());

// No count is adjusted here. Selected mirrors isPraise, a praised answer shows its count even at
// 0, and an unpraised one falls back to the text only at 0.
TEST(ReportPraise, DetailAnswerShowsItsCountOrNoneWhenNotPraised)
{
    struct Case {
        bool isPraise;
        qint64 count;
        const char *text;
        const char *colour;
    };
    const Case cases[] = {{true, 0, "0", "#333333"},
                          {true, 7, "7", "#333333"},
                          {false, 0, "收藏", "#aaaaaa"},
                          {false, 5, "5", "#aaaaaa"}};
    for (const Case &c : cases) {
        // The cases share one test body, so each failure is labelled with its flag and count.
        SCOPED_TRACE(testing::Message() << c.isPraise << " " << c.count);
        const reportpraise::Look look = reportpraise::shown(c.isPraise, c.count);
        EXPECT_EQ(look.selected, c.isPraise);
        EXPECT_EQ(look.text, QString::fromUtf8(c.text));
        EXPECT_EQ(UIColorHex::cssString(look.colour), c.colour);
    }
}

}  // namespace
