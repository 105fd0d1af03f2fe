#pragma once

#include <QString>

namespace platform {

class WebView;

// What a web view tells its owner about its loads. A load is one navigation of the main frame: a new
// address, a link, a form, a page's script moving the page on. A load stopped on purpose (a newer
// navigation replaced it) neither finishes nor fails.
class WebViewDelegate {
public:
    virtual ~WebViewDelegate() = default;

    virtual void webViewDidStartLoad(WebView &) {}
    virtual void webViewDidFinishLoad(WebView &) {}
    virtual void webViewDidFailLoad(WebView &, const QString & /*error*/) {}
};

}  // namespace platform
