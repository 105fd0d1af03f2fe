#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace platform {

// What the client told the sharing and outside-login service.
struct ShareConfiguration {
    QString appKey;
    bool logEnabled = false;
    QString weChatAppId;
    QString weChatAppSecret;
    QString weChatUrl;
    QString qqAppId;
    QString qqAppKey;
    QString qqUrl;
    bool qqWebLoginWhenAppMissing = false;
    QString weiboAppKey;
    QString weiboRedirectUrl;
    QStringList targetsHiddenWhenNotInstalled;
};

// An account of an outside platform, as the outside-login service holds it after a login.
struct OutsideAccount {
    QString userName;
    QString uid;
    QString iconUrl;
    QString openId;       // empty when the platform gives none
    QString accessToken;  // what the store checks: issued by the platform for this uid
};

// What the share panels posted through the service.
struct SharePost {
    QString text;
    QByteArray image;  // empty: no picture
    QStringList targets;
    // The per-target link and title set for the first target when the post was made; empty for a
    // target that has none (Weibo takes the link inside its text).
    QString url;
    QString title;
};

// Stand-in for the sharing and outside-login service: it keeps its configuration and what it was asked
// to post, for tests and the share panels, and answers every post with the response code it is set to
// (200, success, unless told otherwise); nothing leaves the machine. An outside login asks the
// platform's provider (a stand-in on the local store, at the configured address) for the account this
// device holds there and a short-lived access token.
class ShareService {
public:
    using Completion = std::function<void(int responseCode)>;

    // Answers of a login, as the service's own codes.
    enum LoginCode {
        LoginSucceeded = 200,
        LoginNetworkError = 5050,
        LoginAccountUnavailable = 5051,
        LoginAuthorizationCancelled = 5052,
        LoginCancelled = 5053,
    };

    static ShareService &shared();

    void setAppKey(const QString &appKey) { m_configuration.appKey = appKey; }
    void setLogEnabled(bool enabled) { m_configuration.logEnabled = enabled; }
    void setWeChat(const QString &appId, const QString &appSecret, const QString &url);
    void setQQ(const QString &appId, const QString &appKey, const QString &url, bool webLoginWhenAppMissing);
    void setWeibo(const QString &appKey, const QString &redirectUrl);
    // Targets ("qq", "qzone", "wxsession", "wxtimeline") left out of the panels when their app is missing.
    void hideTargetsWhenNotInstalled(const QStringList &targets);

    const ShareConfiguration &configuration() const { return m_configuration; }

    // The link and title the service attaches to posts to `target`.
    void setTargetLink(const QString &target, const QString &url, const QString &title);
    // Posts `text` and `image` to `targets` and answers in a later turn of the event loop.
    void post(const QString &text, const QByteArray &image, const QStringList &targets,
              Completion completion);
    const std::vector<SharePost> &posts() const { return m_posts; }
    int responseCode() const { return m_responseCode; }
    void setResponseCode(int code) { m_responseCode = code; }

    // An address that reopens the client and is no payment's return: an outside app's answer to a share
    // or a login. The stand-in keeps it (handedUrls) but opened no outside app, so it takes none back.
    bool handleOpenURL(const QUrl &url);
    // The addresses handed to handleOpenURL, oldest first.
    const QList<QUrl> &handedUrls() const { return m_handedUrls; }

    // Where the provider authorises (a full address), and this device's key for its accounts there.
    void setLoginProvider(const QString &authorizeAddress, const QString &accountKey);
    // The code every login answers with instead of asking the provider: what the person did in the
    // outside app (LoginCancelled ...) or any other code the service may give. The desktop has no such
    // app, so this is a setting of the stand-in; none (the default) lets the provider decide.
    void answerLoginsWith(std::optional<int> code) { m_loginAnswer = code; }
    // Logs in to the account of `platformName` ("sina", "wxsession", "qq") and answers once, on the
    // main thread, with a LoginCode; on LoginSucceeded account(platformName) holds the account.
    void loginWithPlatform(const QString &platformName, std::function<void(int code)> done);
    std::optional<OutsideAccount> account(const QString &platformName) const;
    // The platforms asked to log in, oldest first.
    const QStringList &loginRequests() const { return m_loginRequests; }
    // Forgets the accounts, the requests and the set answer (a new run, in tests).
    void resetLogins();

private:
    struct Link {
        QString url;
        QString title;
    };

    ShareConfiguration m_configuration;
    std::map<QString, Link> m_links;
    std::vector<SharePost> m_posts;
    int m_responseCode = 200;
    QString m_authorizeAddress;
    QString m_accountKey;
    std::optional<int> m_loginAnswer;
    QStringList m_loginRequests;
    QHash<QString, OutsideAccount> m_accounts;
    QList<QUrl> m_handedUrls;
};

}  // namespace platform
