/*
 * Maps the status of an SMS send to the toast a screen shows; nullopt means the screen shows
 * nothing.
 */
#include "account/SmsAnswers.h"

std::optional<QString> SmsAnswers::signUpSend(qint64 status, const QString &result)
{
    switch (status) {
        case 0:
            return QString::fromUtf8(kSent);
        case -42:
            return QStringLiteral("号码发送频繁");
        case -40:
            return QStringLiteral("号码错误");
        case -12:
            return QStringLiteral("手机已注册");
        // -9 hands on the server's own result text unchanged.
        case -9:
            return result;
        default:
            return std::nullopt;
    }
}

std::optional<QString> SmsAnswers::findOrBindSend(qint64 status, const QString &result, bool resend)
{
    switch (status) {
        case 0:
            return QString::fromUtf8(kSent);
        case -40:
            return QStringLiteral("手机号码错误");
        // -41 and -42 share one text.
        case -41:
        case -42:
            return QStringLiteral("号码频繁发送,30秒后再试");
        case -122:
            return QStringLiteral("您还未注册");
        case -999:
            return QStringLiteral("未知错误");
        // On a resend, -12 and -9 give nothing, so the code step stays quiet about them.
        case -12:
            return resend ? std::nullopt
                          : std::optional<QString>(QStringLiteral("该号码已经注册过,无法绑定"));
        case -9:
            return resend ? std::nullopt : std::optional<QString>(result);
        // Any status not listed here gives nothing.
        default:
            return std::nullopt;
    }
}
