/*
 * Builds and tears down the per-test client of ScreenTestBase. SetUp points the global settings at
 * a temporary folder and the test store, opens the stores that read them and makes the window;
 * TearDown puts the global state back. The device and host helpers all go through changeSettings,
 * which copies the current settings, edits the copy and installs it. Gestures and waits hand on to
 * the window, the Clock, the event pump and the store.
 */
#include "support/ScreenTestBase.h"

#include <QDir>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/http/HttpClient.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/services/DeviceIdentifier.h"
#include "platform/services/ShareService.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/ChoiceView.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Storyboard.h"
#include "platform/text/FixedTextMeasurer.h"
#include "platform/text/TextMeasurer.h"

#include "support/Pump.h"
#include "support/TestFolders.h"

void ScreenTestBase::SetUp()
{
    // ASSERT_TRUE returns from SetUp at once, so no global setting is touched when the temporary
    // folder could not be made.
    ASSERT_TRUE(m_dir.isValid());
    platform::Clock::shared().setManual(true);
    platform::Settings settings = platform::Settings::defaults();
    settings.dataFolder = m_dir.filePath(QStringLiteral("data"));
    settings.deviceIdentifierFile = m_dir.filePath(QStringLiteral("device/identifier"));
    QDir().mkpath(settings.dataFolder);
    // Must come before pointHostsAt and useDevice: both copy the current settings and set them
    // back, so the data folder has to be in them already.
    platform::Settings::setCurrent(settings);
    pointHostsAt(store.url(QString()));
    platform::UserDefaults::open(settings.dataFolder + QStringLiteral("/UserDefaults.json"));
    platform::DeviceIdentifier::open(settings.deviceIdentifierFile);
    // Both shared services are replaced by default-made ones, so nothing an earlier test recorded
    // carries over.
    platform::AnalyticsReporter::shared() = {};
    platform::ShareService::shared() = {};
    useDevice(kDefaultDevice.width(), kDefaultDevice.height());
}

void ScreenTestBase::TearDown()
{
    // Alerts are closed while the window still exists.
    closeAlerts();
    // m_window is cleared before the owned window goes, so it never points at a destroyed window;
    // with a window from useWindow only the pointer is dropped.
    m_window = nullptr;
    m_ownWindow.reset();
    // Main-thread work still queued runs now, before the Clock turns real and the settings return
    // to defaults.
    platform::dispatch::drain();
    platform::Clock::shared().setManual(false);
    platform::Storyboard::clear();
    platform::TextMeasurer::setShared(nullptr);
    platform::Settings::setCurrent(platform::Settings::defaults());
    platform::screen::setSize(kDefaultDevice.width(), kDefaultDevice.height());
}

void ScreenTestBase::useDevice(double width, double height)
{
    changeSettings([width, height](platform::Settings &settings) {
        settings.device.screenWidth = width;
        settings.device.screenHeight = height;
    });
    platform::screen::setSize(width, height);
    makeWindow(QSizeF(width, height));
}

void ScreenTestBase::setSystemVersion(const QString &version)
{
    changeSettings([&version](platform::Settings &settings) { settings.device.systemVersion = version; });
}

void ScreenTestBase::setMachineName(const QString &machineName)
{
    changeSettings(
        [&machineName](platform::Settings &settings) { settings.device.machineName = machineName; });
}

void ScreenTestBase::changeSettings(const std::function<void(platform::Settings &)> &change)
{
    platform::Settings settings = platform::Settings::current();
    change(settings);
    platform::Settings::setCurrent(settings);
}

void ScreenTestBase::pointHostsAt(const QString &origin)
{
    QString root = origin;
    while (root.endsWith(QLatin1Char('/'))) {
        root.chop(1);
    }
    changeSettings([&root](platform::Settings &settings) {
        platform::ServiceHosts &hosts = settings.hosts;
        for (QString *host : {&hosts.mainApi, &hosts.cartApi, &hosts.searchApi, &hosts.promotionApi,
                              &hosts.webSite, &hosts.helpPages, &hosts.outsideLogin, &hosts.storeLookup}) {
            *host = root;
        }
        // The local store plays the payment aggregator's server.
        hosts.paymentAggregator = root + QStringLiteral("/payment-aggregator");
    });
}

QString ScreenTestBase::writeSettingsFile() const
{
    const QString path = m_dir.filePath(QStringLiteral("settings.json"));
    // EXPECT_TRUE records a failure but the path is still returned when saving fails.
    EXPECT_TRUE(platform::Settings::current().save(path));
    return path;
}

QString ScreenTestBase::dataFolder() const { return platform::Settings::current().dataFolder; }

void ScreenTestBase::useFixedTextMeasurer()
{
    platform::TextMeasurer::setShared(std::make_shared<platform::FixedTextMeasurer>());
}

void ScreenTestBase::makeWindow(const QSizeF &size)
{
    // The old window is released before the new one is made, so two never exist at once, and
    // m_window is cleared first so it never dangles in between.
    m_window = nullptr;
    m_ownWindow.reset();
    m_ownWindow = std::make_unique<platform::Window>(size);
    useWindow(*m_ownWindow);
}

void ScreenTestBase::useWindow(platform::Window &window)
{
    m_window = &window;
    window.makeKey();
}

void ScreenTestBase::show(const std::shared_ptr<platform::ViewController> &screen)
{
    window().setRootViewController(screen);
    window().layoutIfNeeded();
}

void ScreenTestBase::closeAlerts()
{
    // Each visible alert or sheet is dismissed as if its button at index 0 were clicked.
    for (const auto &choice : platform::ChoiceView::visibleChoices()) {
        choice->dismissWithClickedButtonIndex(0, false);
    }
}

bool ScreenTestBase::tap(const platform::View *view) { return window().tap(view); }

bool ScreenTestBase::tapAlertButton(const QString &title) { return tapChoiceButton(title); }

void ScreenTestBase::drag(const platform::View *view, const QPointF &by, double seconds)
{
    // Layout runs first so the centre comes from current frames; the window's drag then moves in
    // 10 steps over `seconds`.
    window().layoutIfNeeded();
    const QPointF from = view->convertToWindow(view->bounds().center());
    window().drag(from, from + by, 10, seconds);
}

bool ScreenTestBase::scroll(const platform::View *view, const QPointF &delta)
{
    window().layoutIfNeeded();
    return window().scrollWheel(view->convertToWindow(view->bounds().center()), delta);
}

void ScreenTestBase::advance(double seconds) { platform::Clock::shared().advance(seconds); }

bool ScreenTestBase::pumpUntil(const std::function<bool()> &done, int timeoutMs)
{
    return ::pumpUntil(done, timeoutMs);
}

bool ScreenTestBase::waitForRequests(const QString &path, int count, int timeoutMs) const
{
    return store.waitForRequests(path, count, timeoutMs);
}

bool ScreenTestBase::waitForReplies(int timeoutMs)
{
    return pumpUntil([] { return platform::HttpClient::requestsInFlight() == 0; }, timeoutMs);
}

bool ScreenTestBase::settle()
{
    // The layout pass runs even when the wait timed out; the result only tells whether every reply
    // was handled.
    const bool settled = waitForReplies();
    window().layoutIfNeeded();
    return settled;
}

platform::Value ScreenTestBase::lastBody(const QString &path) const
{
    // A newest request with no JSON body gives a default-made Value.
    return store.lastRequest(path).json.value_or(platform::Value());
}

int ScreenTestBase::requestCount(const QString &path) const { return int(store.requests(path).size()); }

std::vector<std::shared_ptr<platform::AlertView>> ScreenTestBase::visibleAlerts()
{
    return platform::AlertView::visibleAlerts();
}

QStringList ScreenTestBase::alertMessages()
{
    QStringList messages;
    for (const auto &alert : visibleAlerts()) {
        messages << alert->message();
    }
    return messages;
}

QStringList ScreenTestBase::toasts(const platform::View *view)
{
    QStringList texts;
    for (const auto &hud : platform::ProgressHUD::hudsOn(view)) {
        // Only text-mode HUDs count as toasts; other modes on the view are skipped.
        if (hud->mode() == platform::ProgressHUD::Mode::Text) texts << hud->labelText();
    }
    return texts;
}

QString ScreenTestBase::screenshot(const QString &name)
{
    const QString path = screensFolder() + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!window().screenshot(path)) {
        // ADD_FAILURE is non-fatal: the test goes on with an empty path.
        ADD_FAILURE() << "could not write " << path.toStdString();
        return QString();
    }
    return path;
}

QString ScreenTestBase::screensFolder() { return testfolders::screens(); }
