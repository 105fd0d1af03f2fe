#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace platform {

// Asks for every request of a page to be answered by its server, never from the HTTP cache, so pages
// are always as the store serves them now.
class FreshRequestInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};

}  // namespace platform
