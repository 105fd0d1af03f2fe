/*
 * Table-driven test of left padding. Each case gives the text, the target length, the pad, the
 * index in the pad to start from, and the expected result. The cases cover text at or past the
 * length, which is never cut, empty text, an empty pad, a pad index that wraps round the pad, and
 * non-Latin text.
 */
#include "ui/base/NSStringLeftPadding.h"

#include <gtest/gtest.h>

#include "support/CaseNames.h"
#include "support/Printers.h"

namespace {

struct PaddingCase {
    const char *name;
    const char *text;
    std::size_t length;
    const char *pad;
    std::size_t index;
    const char *expected;
};

class NSStringLeftPaddingTest : public ::testing::TestWithParam<PaddingCase> {};

TEST_P(NSStringLeftPaddingTest, PadsOnTheLeftAndNeverCuts)
{
    const PaddingCase &c = GetParam();
    EXPECT_EQ(NSStringLeftPadding::stringByPaddingTheLeftToLength(QString::fromUtf8(c.text), c.length,
                                                                  QString::fromUtf8(c.pad), c.index),
              QString::fromUtf8(c.expected));
}

// Worked example for pad_from_an_index: "x" padded to length 6 needs 5 pad characters, taken from
// "abc" starting at index 1 (b, c, a, b, c), which gives "bcabcx". With index 3 into "ab", the
// index wraps to 1 and gives "b" then "a", hence "bax". With an empty pad there is nothing to add,
// so the text comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, NSStringLeftPaddingTest,
    ::testing::Values(PaddingCase{"pads_to_the_length", "ab", 5, "0", 0, "000ab"},
                      PaddingCase{"longer_text_is_not_cut", "ab", 1, "0", 0, "ab"},
                      PaddingCase{"text_at_the_length", "ab", 2, "0", 0, "ab"},
                      PaddingCase{"empty_text", "", 3, "0", 0, "000"},
                      PaddingCase{"pad_from_an_index", "x", 6, "abc", 1, "bcabcx"},
                      PaddingCase{"one_digit", "f", 3, "0", 0, "00f"},
                      // Past the pad's end the index goes on round the pad instead of failing.
                      PaddingCase{"index_past_the_pad_wraps", "x", 3, "ab", 3, "bax"},
                      PaddingCase{"empty_pad", "x", 4, "", 0, "x"},
                      PaddingCase{"chinese_text", "日报", 4, "·", 0, "··日报"}),
    NameFromField());

}  // namespace
