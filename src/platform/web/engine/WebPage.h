#pragma once

#include <QUrl>
#include <QWebEnginePage>

namespace platform {

// A page of the client's profile that tells its owner where the main frame is about to go, before the
// navigation starts, so the owner can decide what the next document gets.
class WebPage : public QWebEnginePage {
    Q_OBJECT

public:
    explicit WebPage(QWebEngineProfile *profile);

Q_SIGNALS:
    // Emitted (directly) before the main frame goes to `url`; every navigation is then let through.
    void mainFrameNavigationRequested(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
};

}  // namespace platform
