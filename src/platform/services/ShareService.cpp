#include "platform/services/ShareService.h"

#include "platform/foundation/Dispatch.h"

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
    m_links[target] = {url, title};
}

void ShareService::post(const QString &text, const QByteArray &image, const QStringList &targets,
                        Completion completion)
{
    const auto link = targets.isEmpty() ? m_links.end() : m_links.find(targets.front());
    SharePost post{text, image, targets, {}, {}};
    if (link != m_links.end()) {
        post.url = link->second.url;
        post.title = link->second.title;
    }
    m_posts.push_back(post);
    dispatch::toMain([completion = std::move(completion), code = m_responseCode] {
        if (completion) completion(code);
    });
}

bool ShareService::handleOpenURL(const QUrl &) const { return false; }

}  // namespace platform
