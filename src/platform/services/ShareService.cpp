#include "platform/services/ShareService.h"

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

}  // namespace platform
