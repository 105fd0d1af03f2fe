/*
 * Adds no-cache headers to each intercepted request, so servers, not the cache, answer it.
 */
#include "platform/web/engine/FreshRequestInterceptor.h"

namespace platform {

void FreshRequestInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    info.setHttpHeader("Cache-Control", "no-cache");
    info.setHttpHeader("Pragma", "no-cache");
}

}  // namespace platform
