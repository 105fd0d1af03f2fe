/*
 * Checks that MD5Des::md5 returns the lower-case hex MD5 digest of a string's UTF-8 bytes, for
 * empty, ASCII and Chinese input.
 */
#include "net/MD5Des.h"

#include <gtest/gtest.h>

#include "support/Printers.h"

namespace {

TEST(MD5DesTest, LowerCaseHexOfTheUtf8Bytes)
{
    EXPECT_EQ(MD5Des::md5(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(MD5Des::md5(QStringLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(MD5Des::md5(QStringLiteral("如梵百货")), QStringLiteral("b10b6b57a775b4e02cdd6b661058727c"));
}

}  // namespace
