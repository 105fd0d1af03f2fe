/*
 * Registers and serves the account endpoints: password login, outside-platform login, logout,
 * sign-up, password reset and phone binding. The three password routes go through addMayRunAgain
 * because they hash or check passwords through SlowWork. The SMS flows share badInput, then
 * codeRefusal, which redeems the typed code before any account change. The login paths adopt
 * handover data for the account and open a session whose token goes back to the client. RateLimits
 * paces wrong passwords per number and outside logins per caller and device.
 */
#include "accounts/AccountRoutes.h"

#include "accounts/Accounts.h"
#include "accounts/OutsideLoginProvider.h"
#include "accounts/Sessions.h"
#include "accounts/SmsCodes.h"
#include "server/RouteTable.h"

namespace {

// Why the typed code does not finish the flow, or nothing when it does (and is used up).
std::optional<StoreReply> codeRefusal(SmsCodes &codes, const StoreRequest &request, SmsCodes::Purpose purpose)
{
    // The caller goes along with the code. Each Check answer maps to a reply: Wrong and
    // TooManyChecks share kWrongCode but differ in message, and the budget verdicts reuse
    // RateLimits' refusals.
    switch (codes.redeem(request.text(QStringLiteral("token")), request.text(QStringLiteral("mobilephone")),
                         request.text(QStringLiteral("code")), purpose, request.caller)) {
        case SmsCodes::Check::Accepted:
            return std::nullopt;
        case SmsCodes::Check::Wrong:
            return StoreReply::refusal(AccountRoutes::kWrongCode, QStringLiteral("验证码输入错误"));
        case SmsCodes::Check::TooManyChecks:
            // break drops to the too-many-attempts refusal after the switch, as does any value
            // outside the listed cases.
            break;
        case SmsCodes::Check::OverShare:
            return RateLimits::refusal(RateLimits::Verdict::OverShare, QString());
        case SmsCodes::Check::OverBudget:
            return RateLimits::refusal(RateLimits::Verdict::OverBudget, QString());
    }
    return StoreReply::refusal(AccountRoutes::kWrongCode,
                               QStringLiteral("验证码尝试次数过多，请一小时后再试"));
}

StoreReply badDevice() { return StoreReply::refusal(1, QStringLiteral("设备标识无效")); }

// What the three SMS flows have in common: a valid number, an acceptable password where one is set.
std::optional<StoreReply> badInput(const StoreRequest &request, bool setsPassword)
{
    // Checks run in the order number, password, device, and the first failure is the one reported.
    if (!Accounts::isMobileNumber(request.text(QStringLiteral("mobilephone"))))
        return StoreReply::refusal(AccountRoutes::kBadNumber, QStringLiteral("号码错误"));
    const QString problem =
        setsPassword ? Accounts::passwordProblem(request.text(QStringLiteral("passwd"))) : QString();
    if (!problem.isEmpty()) return StoreReply::refusal(1, problem);
    if (!request.deviceId(QStringLiteral("deviceId"))) return badDevice();
    return std::nullopt;
}

}  // namespace

AccountRoutes::AccountRoutes(Accounts &accounts, Sessions &sessions, SmsCodes &codes,
                             OutsideLoginProvider &provider, RateLimits &limits, DeviceHandover handover)
    : m_accounts(accounts),
      m_sessions(sessions),
      m_codes(codes),
      m_provider(provider),
      m_limits(limits),
      m_handover(std::move(handover))
{
}

void AccountRoutes::addTo(RouteTable &routes)
{
    const QString post = QStringLiteral("POST");
    // These check or hash a password (SlowWork).
    routes.addMayRunAgain(post, QStringLiteral("/login"),
                          [this](const StoreRequest &request) { return login(request); });
    routes.addMayRunAgain(post, QStringLiteral("/setPsword"),
                          [this](const StoreRequest &request) { return signUp(request); });
    routes.addMayRunAgain(post, QStringLiteral("/resetPsword"),
                          [this](const StoreRequest &request) { return resetPassword(request); });
    // These routes do no password work, so they are registered with plain add.
    routes.add(post, QStringLiteral("/login4platform"),
               [this](const StoreRequest &request) { return outsideLogin(request); });
    routes.add(post, QStringLiteral("/logout"),
               [this](const StoreRequest &request) { return logout(request); });
    routes.add(post, QStringLiteral("/bangdingPhone"),
               [this](const StoreRequest &request) { return bindPhone(request); });
}

StoreReply AccountRoutes::login(const StoreRequest &request)
{
    const QString phone = request.text(QStringLiteral("mobilephone"));
    // Each password weighed may be wrong, so it takes a place among the wrong ones when it comes and
    // holds it while it is hashed; a right one gives it back when its call ends.
    if (!m_limits.admit({{kWrongPasswords, phone}})) {
        if (m_limits.fullOnlyWithHeldPlaces(kWrongPasswords, phone))
            return StoreReply::refusal(kWrongLogin, QStringLiteral("这个号码同时登录的太多，请稍后再试"));
        return StoreReply::refusal(
            kWrongLogin,
            QStringLiteral("密码错误次数太多，请%1分钟后再试").arg(kWrongPasswords.windowSeconds / 60));
    }
    const auto account = m_accounts.login(phone, request.text(QStringLiteral("passwd")));
    if (!account) {
        // Only a wrong password is noted; a right one leaves no mark.
        m_limits.note(kWrongPasswords, phone);
        return StoreReply::refusal(kWrongLogin, QStringLiteral("账号或密码错误"));
    }
    // adopt runs before cartCount, so the count sent back is taken after the handover.
    m_handover.adopt(request.text(QStringLiteral("tokenContent")), account->id);
    const qint64 goods = m_handover.cartCount(account->id, request.origin);
    // The session opens only after every refusal has passed, and its token goes back as "result".
    // The cart count is sent as a string.
    return StoreReply::success({{QStringLiteral("result"), m_sessions.open(account->id)},
                                {QStringLiteral("userId"), account->id},
                                {QStringLiteral("mobilephone"), account->mobilephone},
                                {QStringLiteral("productCounts"), QString::number(goods)},
                                {QStringLiteral("user"), Accounts::userRecord(*account, request.origin)}});
}

StoreReply AccountRoutes::outsideLogin(const StoreRequest &request)
{
    const QString platformId = request.text(QStringLiteral("platformId"));
    const QString uid = request.text(QStringLiteral("openId"));
    const QString accessToken = request.text(QStringLiteral("accessToken"));
    // holder gives nothing when the provider does not vouch for this platform, uid and access
    // token.
    const auto outside = m_provider.holder(platformId, uid, accessToken);
    if (!outside)
        return StoreReply::refusal(kOutsideLoginRefused, QStringLiteral("第三方账号验证失败，请重新授权"));
    const QString screenName = request.text(QStringLiteral("screenName"));
    // Length is measured in characters, as lengthInCharacters counts them.
    if (StoreRequest::lengthInCharacters(screenName) > Accounts::kMaxNameLength)
        return StoreReply::refusal(1, QStringLiteral("昵称不能超过%1个字").arg(Accounts::kMaxNameLength));
    const std::optional<QString> device = request.deviceId(QStringLiteral("deviceId"));
    if (!device) return badDevice();
    // The account, made on its first login, and the session; the token is used up only by a login taken.
    if (auto refused = RateLimits::refusal(
            m_limits.take(
                {WriteBudget::Kind::OutsideLogins, request.caller, *device, 2, {screenName, *device}}, {}),
            QString()))
        return *refused;
    // From here on the token is spent, including when the account cannot be made below.
    m_provider.useUp(accessToken);
    const auto account = m_accounts.outsideAccount(
        platformId, uid, screenName.isEmpty() ? outside->userName : screenName, outside->picture, *device);
    if (!account) return StoreReply::refusal(1, QStringLiteral("服务器异常"));
    m_handover.adopt(request.text(QStringLiteral("tokenContent")), account->id);
    // This route returns the session token under "token", while /login returns it under "result".
    return StoreReply::success({{QStringLiteral("token"), m_sessions.open(account->id)},
                                {QStringLiteral("userId"), account->id},
                                {QStringLiteral("user"), Accounts::userRecord(*account, request.origin)}});
}

StoreReply AccountRoutes::logout(const StoreRequest &request)
{
    // Any token is accepted, and an unknown one closes nothing; the reply is always success.
    m_sessions.close(request.text(QStringLiteral("token")));
    return StoreReply::success();
}

StoreReply AccountRoutes::signUp(const StoreRequest &request)
{
    if (auto refusal = badInput(request, true)) return *refusal;
    const QString phone = request.text(QStringLiteral("mobilephone"));
    // Whether the number is registered is told only to whoever holds it, as the right code proves.
    if (auto refusal = codeRefusal(m_codes, request, SmsCodes::Purpose::NewNumber)) return *refusal;
    if (m_accounts.byPhone(phone))
        return StoreReply::refusal(kNumberTaken, QStringLiteral("该号码已经注册过"));
    // The device is stored from the raw deviceId text, after badInput has checked it.
    const auto id = m_accounts.create(phone, request.text(QStringLiteral("passwd")),
                                      request.text(QStringLiteral("deviceId")));
    if (!id) return StoreReply::refusal(1, QStringLiteral("服务器异常"));
    return StoreReply::success({{QStringLiteral("userId"), *id}});
}

StoreReply AccountRoutes::resetPassword(const StoreRequest &request)
{
    if (auto refusal = badInput(request, true)) return *refusal;
    const QString phone = request.text(QStringLiteral("mobilephone"));
    if (auto refusal = codeRefusal(m_codes, request, SmsCodes::Purpose::Password)) return *refusal;
    const auto account = m_accounts.byPhone(phone);
    // An unregistered number is refused only after its code has been used up.
    if (!account) return StoreReply::refusal(kNotRegistered, QStringLiteral("您还未注册"));
    if (!m_accounts.setPassword(account->id, request.text(QStringLiteral("passwd"))))
        return StoreReply::refusal(1, QStringLiteral("服务器异常"));
    // After a password change, every session of the account ends.
    m_sessions.closeAll(account->id);
    // Whoever proved the number by SMS may log in at once, whatever others tried before.
    m_limits.forget(kWrongPasswords, phone);
    return StoreReply::success();
}

StoreReply AccountRoutes::bindPhone(const StoreRequest &request)
{
    // `token` carries the SMS token here, so the session comes under its own key.
    const Sessions::User user = m_sessions.resolve(request, QStringLiteral("sessionToken"));
    if (!user) return user.refusal;
    if (auto refusal = badInput(request, false)) return *refusal;
    const QString phone = request.text(QStringLiteral("mobilephone"));
    if (auto refusal = codeRefusal(m_codes, request, SmsCodes::Purpose::NewNumber)) return *refusal;
    const auto holder = m_accounts.byPhone(phone);
    // Binding the number the account already holds is allowed.
    if (holder && holder->id != *user.id)
        return StoreReply::refusal(kNumberTaken, QStringLiteral("该号码已经注册过,无法绑定"));
    // The account is read before binding so its old number can be compared afterwards.
    const std::optional<Accounts::Account> before = m_accounts.byId(*user.id);
    if (!m_accounts.bindPhone(*user.id, phone)) return StoreReply::refusal(1, QStringLiteral("服务器异常"));
    // Another number now logs in to the account: the sessions opened under the old one end.
    if (before && !before->mobilephone.isEmpty() && before->mobilephone != phone)
        m_sessions.closeAll(*user.id);
    return StoreReply::success();
}
