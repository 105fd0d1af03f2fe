/*
 * A share and outside-login service that works in memory. The setters store configuration and a
 * link per target. post() records each post, attaches the link of its first target, and answers
 * later on the main thread with the current response code. handleOpenURL() records each address
 * and accepts none. loginWithPlatform() either answers with a preset code or asks the
 * authorisation address over HTTP, and keeps the returned account by platform name for account()
 * to look up. resetLogins() clears only the login state.
 */
#include "platform/services/ShareService.h"

#include "platform/foundation/Dispatch.h"
#include "platform/http/HttpClient.h"

namespace platform {

ShareService &ShareService::shared()
{
    static ShareService service;
    return service;
}

void ShareService::setWeChat(const QString &appId, const QString &appSecret, const QString &url)
{
    m_configuration.weChatAppId = appId;
    m_configuration.weChatAppSecret = appSecret;
    m_configuration.weChatUrl = url;
}

void ShareService::setQQ(const QString &appId, const QString &appKey, const QString &url,
                         bool webLoginWhenAppMissing)
{
    m_configuration.qqAppId = appId;
    m_configuration.qqAppKey = appKey;
    m_configuration.qqUrl = url;
    m_configuration.qqWebLoginWhenAppMissing = webLoginWhenAppMissing;
}

void ShareService::setWeibo(const QString &appKey, const QString &redirectUrl)
{
    m_configuration.weiboAppKey = appKey;
    m_configuration.weiboRedirectUrl = redirectUrl;
}

void ShareService::hideTargetsWhenNotInstalled(const QStringList &targets)
{
    m_configuration.targetsHiddenWhenNotInstalled = targets;
}

void ShareService::setTargetLink(const QString &target, const QString &url, const QString &title)
{
    // A later call for the same target replaces its link.
    m_links[target] = {url, title};
}

void ShareService::post(const QString &text, const QByteArray &image, const QStringList &targets,
                        Completion completion)
{
    // Only the first target's link is used. For targets {"wechat", "qq"}, only the link set for
    // "wechat" is attached; with no targets, none is.
    const auto link = targets.isEmpty() ? m_links.end() : m_links.find(targets.front());
    SharePost post{text, image, targets, {}, {}};
    if (link != m_links.end()) {
        post.url = link->second.url;
        post.title = link->second.title;
    }
    // The post is recorded before the completion can run, so the completion already sees it.
    m_posts.push_back(post);
    // The response code is captured now, so changing it after post() returns does not change this
    // answer.
    dispatch::toMain([completion = std::move(completion), code = m_responseCode] {
        if (completion) completion(code);
    });
}

bool ShareService::handleOpenURL(const QUrl &url)
{
    // Every address is recorded, and false is returned for all of them.
    m_handedUrls.append(url);
    return false;
}

void ShareService::setLoginProvider(const QString &authorizeAddress, const QString &accountKey)
{
    m_authorizeAddress = authorizeAddress;
    m_accountKey = accountKey;
}

void ShareService::loginWithPlatform(const QString &platformName, std::function<void(int code)> done)
{
    // Recorded on both paths, the preset answer and the network request.
    m_loginRequests.append(platformName);
    // A preset answer skips the network but still arrives through the main-thread queue, not
    // during this call.
    if (m_loginAnswer) {
        dispatch::toMain([done = std::move(done), code = *m_loginAnswer] { done(code); });
        return;
    }
    HttpRequest request;
    request.url = QUrl(m_authorizeAddress);
    request.parameters =
        Value::Object{{QStringLiteral("platform"), platformName}, {QStringLiteral("account"), m_accountKey}};
    request.timeoutSeconds = 15;
    // Only a reply with status 0 and a non-empty uid stores an account; every other outcome leaves
    // the stored accounts as they were.
    HttpClient().send(request, [this, platformName, done = std::move(done)](const HttpResult &result) {
        if (!result.ok()) {
            done(LoginNetworkError);
            return;
        }
        const Value &reply = result.json;
        const QString uid = reply[QStringLiteral("uid")].text();
        // For example, {"status": 0, "uid": ""} gives LoginAccountUnavailable even though the
        // request itself succeeded.
        if (reply[QStringLiteral("status")].intValue() != 0 || uid.isEmpty()) {
            done(LoginAccountUnavailable);
            return;
        }
        // A value that is not a string becomes empty text; for example, "iconUrl": null gives "".
        const auto text = [&reply](const char *key) {
            const Value &value = reply[QString::fromLatin1(key)];
            return value.isString() ? value.text() : QString();
        };
        // Inserting under the same platform name replaces that platform's earlier account.
        m_accounts.insert(platformName,
                          {text("userName"), uid, text("iconUrl"), text("openId"), text("accessToken")});
        done(LoginSucceeded);
    });
}

std::optional<OutsideAccount> ShareService::account(const QString &platformName) const
{
    const auto found = m_accounts.constFind(platformName);
    return found == m_accounts.cend() ? std::nullopt : std::optional<OutsideAccount>(*found);
}

void ShareService::resetLogins()
{
    // Clearing the preset answer sends the next login to the network. Posts, links and recorded
    // addresses are left as they are.
    m_loginAnswer.reset();
    m_loginRequests.clear();
    m_accounts.clear();
}

}  // namespace platform
