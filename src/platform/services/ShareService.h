#pragma once

#include <QString>
#include <QStringList>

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

// Stand-in for the sharing and outside-login service: it keeps its configuration for tests and for
// the share panels; nothing leaves the machine.
class ShareService {
public:
    static ShareService &shared();

    void setAppKey(const QString &appKey) { m_configuration.appKey = appKey; }
    void setLogEnabled(bool enabled) { m_configuration.logEnabled = enabled; }
    void setWeChat(const QString &appId, const QString &appSecret, const QString &url);
    void setQQ(const QString &appId, const QString &appKey, const QString &url, bool webLoginWhenAppMissing);
    void setWeibo(const QString &appKey, const QString &redirectUrl);
    // Targets ("qq", "qzone", "wxsession", "wxtimeline") left out of the panels when their app is missing.
    void hideTargetsWhenNotInstalled(const QStringList &targets);

    const ShareConfiguration &configuration() const { return m_configuration; }

private:
    ShareConfiguration m_configuration;
};

}  // namespace platform
