/*
 * Reports each main-frame navigation to the owner through a direct signal before it starts, then
 * lets every navigation through.
 */
#include "platform/web/engine/WebPage.h"

namespace platform {

WebPage::WebPage(QWebEngineProfile *profile) : QWebEnginePage(profile) {}

bool WebPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    if (isMainFrame) Q_EMIT mainFrameNavigationRequested(url);
    return true;
}

}  // namespace platform
