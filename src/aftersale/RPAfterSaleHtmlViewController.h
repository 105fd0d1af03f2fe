#pragma once

#include <memory>

#include "platform/web/WebViewDelegate.h"

#include "ui/base/RPBaseViewController.h"

namespace platform {
class ProgressHUD;
class WebView;
}  // namespace platform

// The after-sale rules page of the help-pages host, titled "售后规则". It is a plain page: it gets no
// script functions and no login data, whatever host serves it. The back button walks back through the
// pages opened from it before it closes the screen. The overlay stays until the first page has loaded.
class RPAfterSaleHtmlViewController : public RPBaseViewController, public platform::WebViewDelegate {
public:
    static constexpr auto kHelpPath = "/pro/BBWebLive/index.html#/help";

    // The rules page's full address on the help-pages host of the settings.
    static QString helpAddress();

    std::shared_ptr<platform::WebView> webView;
    std::shared_ptr<platform::ProgressHUD> hud;

    void viewDidLoad() override;
    void leftBarItemPress(platform::Button *sender) override;

    void webViewDidFinishLoad(platform::WebView &webView) override;
};
