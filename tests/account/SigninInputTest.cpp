/*
 * Checks two functions that take plain values, with no screen involved. SigninInput::edit applies
 * one text change to a field in a given mode and reports whether the change is accepted, the
 * field's text, the kept text and whether the next button turns on. SmsAnswers maps a send-code
 * status to the text a screen shows, or to nothing for statuses it does not handle.
 */
#include "account/SigninInput.h"

#include <gtest/gtest.h>

#include "account/SmsAnswers.h"

namespace {

using Mode = SigninInput::Mode;

// Number mode caps at 11 digits and turns the button on at 11. Code mode caps at 4 and turns it on
// at 4. Password mode turns it on from 6, with 21 characters still accepted. A refused change that
// is too long still fills the field with its first characters: pasting 15 digits leaves the first
// 11.
TEST(SigninInputTest, EachModeKeepsItsTextCutsAtItsLimitAndTurnsTheButtonOn)
{
    struct Case {
        const char *name;
        Mode mode;
        const char *before;
        platform::TextChange change;
        bool accepted;
        const char *field;
        bool enabled;
    };
    // A TextChange reads as position, length replaced and new text: {3, 1, ""} removes the fourth
    // character, so "1234" becomes "123".
    const Case cases[] = {
        {"ten digits", Mode::Number, "138123456", {9, 0, "7"}, true, "1381234567", false},
        {"eleventh digit", Mode::Number, "1381234567", {10, 0, "8"}, true, "13812345678", true},
        {"twelfth digit", Mode::Number, "13812345678", {11, 0, "9"}, false, "13812345678", true},
        {"number pasted long", Mode::Number, "", {0, 0, "138123456789999"}, false, "13812345678", true},
        {"three of a code", Mode::Code, "12", {2, 0, "3"}, true, "123", false},
        {"fourth of a code", Mode::Code, "123", {3, 0, "4"}, true, "1234", true},
        {"fifth of a code", Mode::Code, "1234", {4, 0, "5"}, false, "1234", true},
        {"code pasted whole", Mode::Code, "", {0, 0, "1234"}, true, "1234", true},
        {"code pasted long", Mode::Code, "", {0, 0, "123456"}, false, "1234", true},
        {"code deleted", Mode::Code, "1234", {3, 1, ""}, true, "123", false},
        {"five of a password", Mode::Password, "abcd", {4, 0, "e"}, true, "abcde", false},
        {"sixth of a password", Mode::Password, "abcde", {5, 0, "f"}, true, "abcdef", true},
        {"long password",
         Mode::Password,
         "abcdefghijklmnopqrst",
         {20, 0, "u"},
         true,
         "abcdefghijklmnopqrstu",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SigninInput::Outcome outcome =
            SigninInput::edit(c.mode, QString::fromLatin1(c.before), c.change);
        EXPECT_EQ(outcome.accepted, c.accepted);
        EXPECT_EQ(outcome.fieldText, QString::fromLatin1(c.field));
        // In every case here the kept text is the same as the field's text.
        EXPECT_EQ(outcome.kept, QString::fromLatin1(c.field));
        EXPECT_EQ(outcome.nextEnabled, c.enabled);
    }
}

// Status 0 shows one message on all three screens. Status -9 hands back the store's own text,
// except on a resend. Statuses -41, -122 and -999 have text only on the find or bind screens, and
// -12 has none on a resend. Statuses -2000 and 7 give nothing anywhere.
TEST(SmsAnswersTest, EachScreenShowsItsTextForASendsStatus)
{
    struct Case {
        qint64 status;
        const char *signUp;
        const char *findOrBind;
        const char *resend;  // of the find/bind code screen
    };
    const char *none = nullptr;
    const Case cases[] = {
        {0, "验证码已发送，请注意查收", "验证码已发送，请注意查收", "验证码已发送，请注意查收"},
        {-42, "号码发送频繁", "号码频繁发送,30秒后再试", "号码频繁发送,30秒后再试"},
        {-41, none, "号码频繁发送,30秒后再试", "号码频繁发送,30秒后再试"},
        {-40, "号码错误", "手机号码错误", "手机号码错误"},
        {-12, "手机已注册", "该号码已经注册过,无法绑定", none},
        {-122, none, "您还未注册", "您还未注册"},
        {-999, none, "未知错误", "未知错误"},
        {-9, "the store's text", "the store's text", none},
        {-2000, none, none, none},
        {7, none, none, none},
    };
    // A null pointer in the table stands for std::nullopt, meaning the screen shows no text for
    // that status.
    const auto text = [](const char *expected) {
        return expected ? std::optional<QString>(QString::fromUtf8(expected)) : std::nullopt;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        const QString result = QStringLiteral("the store's text");
        EXPECT_EQ(SmsAnswers::signUpSend(c.status, result), text(c.signUp));
        EXPECT_EQ(SmsAnswers::findOrBindSend(c.status, result, false), text(c.findOrBind));
        EXPECT_EQ(SmsAnswers::findOrBindSend(c.status, result, true), text(c.resend));
    }
}

}  // namespace
