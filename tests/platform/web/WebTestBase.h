#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "platform/foundation/Value.h"
#include "platform/web/WebEngine.h"
#include "platform/web/WebView.h"

#include "support/EngineFolder.h"
#include "support/ScreenTestBase.h"

// Screen tests that load web pages. The browser engine starts once for the test binary and keeps one
// profile for it (see engineFolder()); each test starts with no cookies.
class WebTestBase : public ScreenTestBase {
protected:
    // A page load takes about a second here.
    static constexpr int kLoadTimeoutMs = 20000;

    void SetUp() override
    {
        ScreenTestBase::SetUp();
        platform::WebEngine &engine = platform::WebEngine::shared();
        engine.setStorageFolder(engineFolder());
        engine.deleteAllCookies();
    }

    // Serves `body` as an HTML page at `path` of `on`.
    static void servePage(TestStore &on, const QString &path, const QString &body)
    {
        on.route(path, TestReply::raw(200, "text/html; charset=utf-8", body.toUtf8()));
    }

    // What `script` gives in the page shown by `view`, waited for.
    static platform::Value evaluate(platform::WebView &view, const QString &script)
    {
        // Shared: an answer that comes after the time-out must not write into a finished call.
        auto result = std::make_shared<std::optional<platform::Value>>();
        view.evaluateJavaScript(script, [result](const platform::Value &value) { *result = value; });
        EXPECT_TRUE(pumpUntil([&] { return result->has_value(); }, kLoadTimeoutMs)) << script.toStdString();
        return result->value_or(platform::Value());
    }
};
