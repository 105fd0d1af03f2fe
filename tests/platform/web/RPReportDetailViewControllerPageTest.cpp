#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "platform/web/WebEngine.h"

#include "ui/base/RPBaseNavigationController.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/ReportDetailScene.h"

#include "reports/RPReportDetailViewController.h"
#include "reports/ReportScreenFixture.h"

#include "support/EngineFolder.h"

namespace {

constexpr int kLoadTimeoutMs = 20000;

// Names the windows shown while it lives.
class WindowsShown : public QObject {
public:
    WindowsShown() { qApp->installEventFilter(this); }
    ~WindowsShown() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *object, QEvent *event) override
    {
        const auto *widget = qobject_cast<QWidget *>(object);
        if (event->type() == QEvent::Show && widget && widget->isWindow())
            names << QString::fromLatin1(widget->metaObject()->className());
        return false;
    }

    QStringList names;
};

// The article's page as the shopper opens one article after another from a list.
class ArticlePageTest : public ReportScreenFixture<RPReportDetailViewController, ReportDetailScene> {
protected:
    void SetUp() override
    {
        platform::WebEngine::shared().setStorageFolder(engineFolder());
        ReportScreenFixture::SetUp();
        store.route(QStringLiteral("/pages/article.html"),
                    TestReply::raw(200, "text/html; charset=utf-8",
                                   QByteArrayLiteral("<html><body><h1>文章</h1></body></html>")));
        detail.content = store.url(QStringLiteral("/pages/article.html"));
        routeDetail(detail);
        navigation = showInNavigation<RPBaseNavigationController>(std::make_shared<RPBaseViewController>());
        window().show();
        advance(1);
    }

    Value product(int id) const override { return Value::Object{{"productId", id}, {"title", QString()}}; }

    // Slides the article in over the list, as a tap on its row does, and waits until its page is in its
    // table; then back to the list.
    void openArticleAndGoBack()
    {
        const auto article = std::dynamic_pointer_cast<RPReportDetailViewController>(SceneOpener::push(
            *navigation->topViewController(), ReportDetailScene{QStringLiteral("88")}, true));
        ASSERT_TRUE(article);
        advance(1);
        ASSERT_TRUE(pumpUntil([&] { return article->tableView != nullptr; }, kLoadTimeoutMs));
        ASSERT_TRUE(settle());
        navigation->popViewController(true);
        advance(1);
        ASSERT_TRUE(settle());
    }
};

// A later article's page was laid out in a window made for it, never shown on screen, before its view
// was drawn: making a window that draws with OpenGL held the main thread for hundreds of milliseconds
// while the article slid in, so the list stayed on screen until the article appeared already drawn.
TEST_F(ArticlePageTest, ALaterArticleMakesNoWindowForItsPage)
{
    openArticleAndGoBack();
    const WindowsShown shown;
    openArticleAndGoBack();
    EXPECT_EQ(shown.names, QStringList());
}

}  // namespace
