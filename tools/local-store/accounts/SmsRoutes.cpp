/*
 * Registers the SMS routes and turns SmsCodes' verdicts into the client's statuses and messages. A
 * send refused for pacing, per-caller limits, share or budget is answered kTooOften, a number's
 * daily limit kTooManyToday, and a spent or unknown token kBadToken.
 */
#include "accounts/SmsRoutes.h"

#include "accounts/AccountRoutes.h"
#include "accounts/Accounts.h"
#include "server/RouteTable.h"

namespace {

StoreReply badToken()
{
    return StoreReply::refusal(SmsRoutes::kBadToken, QStringLiteral("验证码已失效，请重新获取"));
}

StoreReply tooManyFromCaller(const QString &what)
{
    return StoreReply::refusal(SmsRoutes::kTooOften, QStringLiteral("%1太频繁，请一小时后再试").arg(what));
}

}  // namespace

SmsRoutes::SmsRoutes(SmsCodes &codes) : m_codes(codes) {}

void SmsRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("GET"), QStringLiteral("/sms/generateSMSToken"),
               [this](const StoreRequest &request) {
                   QString token;
                   const RateLimits::Verdict verdict = m_codes.issueToken(request.caller, &token);
                   // Paced means this caller's tokens for the hour are spent and gets the store's
                   // own message. Any other verdict is answered with the reply RateLimits::refusal
                   // gives for it, if it gives one.
                   if (verdict == RateLimits::Verdict::Paced)
                       return tooManyFromCaller(QStringLiteral("获取验证码"));
                   if (auto refused = RateLimits::refusal(verdict, QString())) return *refused;
                   return StoreReply::success({{QStringLiteral("token"), token}});
               });
    routes.add(QStringLiteral("GET"), QStringLiteral("/sendToPhoneWithToken"),
               [this](const StoreRequest &request) { return send(request, SmsCodes::Purpose::NewNumber); });
    routes.add(QStringLiteral("GET"), QStringLiteral("/sendToPhone4Psword"),
               [this](const StoreRequest &request) { return send(request, SmsCodes::Purpose::Password); });
    routes.add(QStringLiteral("GET"), QStringLiteral("/_store/sms"),
               [this](const StoreRequest &request) { return lastSent(request); });
}

StoreReply SmsRoutes::send(const StoreRequest &request, SmsCodes::Purpose purpose)
{
    const QString token = request.text(QStringLiteral("token"));
    const QString phone = request.text(QStringLiteral("phone"));
    // The number is checked before SmsCodes is asked, so a malformed number leaves the token and
    // every limit untouched.
    if (!Accounts::isMobileNumber(phone))
        return StoreReply::refusal(AccountRoutes::kBadNumber, QStringLiteral("号码错误"));
    // request.caller is the key of the per-caller limits.
    switch (m_codes.send(token, phone, purpose, request.caller)) {
        case SmsCodes::SendResult::Sent:
            // The reply echoes the token, while the code reaches only the gateway's log and
            // memory.
            return StoreReply::success({{QStringLiteral("token"), token}});
        case SmsCodes::SendResult::BadToken:
            return badToken();
        case SmsCodes::SendResult::TooOften:
            return StoreReply::refusal(kTooOften, QStringLiteral("号码频繁发送,30秒后再试"));
        case SmsCodes::SendResult::TooManyToday:
            return StoreReply::refusal(kTooManyToday, QStringLiteral("今天发送的验证码太多了，明天再试"));
        case SmsCodes::SendResult::TooManyFromCaller:
            return tooManyFromCaller(QStringLiteral("发送验证码"));
        // OverShare and OverBudget carry the same status as TooOften and differ only in their
        // text.
        case SmsCodes::SendResult::OverShare:
            return StoreReply::refusal(kTooOften, QStringLiteral("发送验证码太频繁，请稍后再试"));
        case SmsCodes::SendResult::OverBudget:
            // The send screens show a toast for this status, and nothing for most others.
            return StoreReply::refusal(kTooOften, QStringLiteral("发送验证码的人太多，请稍后再试"));
    }
    // Reached only if send returns a value outside its enum.
    return StoreReply::refusal(-999, QStringLiteral("未知错误"));
}

StoreReply SmsRoutes::lastSent(const StoreRequest &request) const
{
    // This reads the gateway's memory, so nothing is found after a restart, or once a later send
    // to any number came more than a day after this message.
    const std::optional<SmsGateway::Message> sent = m_codes.lastSentTo(request.text(QStringLiteral("phone")));
    if (!sent) return StoreReply::refusal(1, QStringLiteral("没有发往这个号码的短信"));
    return StoreReply::success(
        {{QStringLiteral("code"), sent->code},
         {QStringLiteral("sentAt"), sent->sentAt},
         {QStringLiteral("expiresAt"), sent->sentAt + SmsCodes::kCodeLifetimeSeconds * 1000},
         {QStringLiteral("purpose"), sent->purpose}});
}
