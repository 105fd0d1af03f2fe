#pragma once

#include <QString>

#include <optional>

// What the SMS screens show for the answer of a send, by its status; nothing for the statuses a
// screen passes over in silence (a transport failure's -2000 among them).
class SmsAnswers {
public:
    static constexpr auto kSent = "验证码已发送，请注意查收";

    // The sign-up number screen (/sendToPhoneWithToken).
    static std::optional<QString> signUpSend(qint64 status, const QString &result);
    // The find-password and bind-phone screens: the number screen's send, and the code screen's
    // resend, which passes over -12 and -9 as well.
    static std::optional<QString> findOrBindSend(qint64 status, const QString &result, bool resend);
};
