/*
 * Serves POST /outside-login/authorize. It checks the platform and key with
 * OutsideLoginProvider::knows() and takes the call from the outside-login budget and the
 * per-address rule, keyed by the caller. Only then does it ask the provider for the account and a
 * fresh token, which it sends back with the picture as a full address and the token's lifetime in
 * seconds.
 */
#include "accounts/OutsideLoginRoutes.h"

#include <QJsonObject>

#include <optional>

#include "accounts/OutsideLoginProvider.h"
#include "media/MediaRoutes.h"
#include "server/RouteTable.h"

OutsideLoginRoutes::OutsideLoginRoutes(OutsideLoginProvider &provider, RateLimits &limits)
    : m_provider(provider), m_limits(limits)
{
}

void OutsideLoginRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/outside-login/authorize"),
               [this](const StoreRequest &request) { return authorize(request); });
}

StoreReply OutsideLoginRoutes::authorize(const StoreRequest &request)
{
    const QString platform = request.text(QStringLiteral("platform"));
    const QString account = request.text(QStringLiteral("account"));
    // Checked before the budget, so an unknown platform or an empty key spends nothing and never
    // reaches the provider's authorize(), which needs a known platform.
    if (!OutsideLoginProvider::knows(platform, account))
        return StoreReply::refusal(1, QStringLiteral("未知的平台或账号"));
    // The provider's account, made on the first authorisation, and the token.
    if (auto refused =
            RateLimits::refusal(m_limits.take({WriteBudget::Kind::OutsideLogins, request.caller, {}, 2, {}},
                                              {{kAuthorizationsPerAddress, request.caller}}),
                                QStringLiteral("授权太频繁，请一小时后再试")))
        return *refused;
    // Reached only when the rate limits took the call; any refusal was already returned as it
    // stood.
    const OutsideLoginProvider::Authorization given = m_provider.authorize(platform, account);
    QJsonObject reply{
        {QStringLiteral("uid"), given.account.uid},
        {QStringLiteral("userName"), given.account.userName},
        {QStringLiteral("iconUrl"), MediaRoutes::pictureAddress(request.origin, given.account.picture)},
        {QStringLiteral("accessToken"), given.accessToken},
        {QStringLiteral("expiresIn"), OutsideLoginProvider::kTokenLifetimeSeconds}};
    // On a platform without an open id, the field is left out rather than sent empty.
    if (!given.openId.isEmpty()) reply.insert(QStringLiteral("openId"), given.openId);
    return StoreReply::success(reply);
}
