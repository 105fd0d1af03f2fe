// A measured run of what the browser engine costs the client: the client launched with its window up
// and no web page opened (the engine never started), then the same process after one web page of the
// local store has loaded. Memory is the resident set of the client and of every process it started
// (the engine draws and runs scripts in helper processes). Run it in a fresh process each time:
//   . scripts/web-environment && build/bin/web_cost
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

#include "platform/ui/Window.h"
#include "platform/web/WebView.h"

#include "ui/base/RPBaseNavigationController.h"

#include "ui/shared/RPHtmlViewController.h"

#include "app/AppDelegate.h"
#include "app/ClientLauncher.h"

#include "LocalStore.h"
#include "MeasuredRun.h"
#include "support/Pump.h"

namespace {

void report(const char *step, qint64 ms)
{
    std::printf("%-44s %7lld ms %8.1f MB\n", step, static_cast<long long>(ms),
                benchsupport::treeResidentKb(int(QCoreApplication::applicationPid())) / 1024.0);
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication application(argc, argv);

    QString error;
    const auto store = LocalStore::create(LocalStore::shippedDataFolder(), &error);
    if (!store || store->listen(0) == 0) {
        std::fprintf(stderr, "web_cost: no local store: %s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir folder;
    const QString settingsFile = benchsupport::settingsFileFor(store->origin(), folder);

    std::printf("%-44s %10s %11s\n", "", "time", "resident");
    const auto delegate = ClientLauncher::launch(settingsFile);
    ClientLauncher::openMainWindow(*delegate);
    delegate->window->show();
    pumpUntil([] { return false; }, 500);
    report("client up, no web page (engine not started)", sinceStart.elapsed() - 500);

    QElapsedTimer pageTime;
    pageTime.start();
    const auto page = std::make_shared<RPHtmlViewController>();
    page->setBannerDesc(store->origin() + QStringLiteral("/pages/spring-sale.html"));
    auto navigation = std::make_shared<RPBaseNavigationController>();
    navigation->setViewControllers({page}, false);
    delegate->window->setRootViewController(navigation);
    const bool loaded = pumpUntil(
        [&] { return page->webView && page->webView->url().isValid() && !page->webView->isLoading(); },
        30000);
    report(loaded ? "first web page loaded (engine start + load)" : "first web page did not load",
           pageTime.elapsed());
    pumpUntil([] { return false; }, 1000);
    report("one second later", pageTime.elapsed());

    delegate->window.reset();
    AppDelegate::setShared(nullptr);
    return loaded ? 0 : 1;
}
