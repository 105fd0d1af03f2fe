/*
 * Runs stringByPaddingTheLeftToLength over a table of text, target length, pad and start index.
 * Text already at or past the length comes back unchanged, and an empty pad adds nothing.
 */
#include "ui/base/NSStringLeftPadding.h"

#include <gtest/gtest.h>

#include "support/Printers.h"

namespace {

struct PaddingCase {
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

// Worked row: padding "x" to 6 with pad "abc" from index 1 needs five pad characters, taken b, c,
// a, b, c round the pad, which gives "bcabcx".
INSTANTIATE_TEST_SUITE_P(
    Cases, NSStringLeftPaddingTest,
    ::testing::Values(PaddingCase{"ab", 5, "0", 0, "000ab"}, PaddingCase{"ab", 1, "0", 0, "ab"},
                      PaddingCase{"ab", 2, "0", 0, "ab"}, PaddingCase{"", 3, "0", 0, "000"},
                      PaddingCase{"x", 6, "abc", 1, "bcabcx"}, PaddingCase{"f", 3, "0", 0, "00f"},
                      // Past the pad's end the index goes on round the pad instead of failing.
                      PaddingCase{"x", 3, "ab", 3, "bax"}, PaddingCase{"x", 4, "", 0, "x"},
                      PaddingCase{"日报", 4, "·", 0, "··日报"}));

}  // namespace
