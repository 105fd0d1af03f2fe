// A measured run of the client's memory on a shopper's whole road: the client launched against the
// local store on loopback (in a process of its own, so that this process's memory is the client's
// alone: the store's threads draw its pictures with fonts of their own), with the pictures the screens
// name, as the client program finds them, started as the program starts (the browser engine starting
// while the start screen holds its picture), the demo shopper logged in and one product in the cart, then
// the road home -> search -> product (its SKU sheet opened and closed) -> cart -> checkout -> orders ->
// reports -> account -> home walked ten times, without a web page; then once more with a web page of
// the store opened on the way. Each step waits for its replies and for the pictures of what it shows.
// It prints the resident memory after each walk and its peak, the home feed's own peak (the launched
// client on its first tab with the feed's pictures in, before any walk), and the ratio of the road's
// peak to it. A walk that leaves memory behind shows as a resident figure that grows from walk 2 to
// walk 10. Run it in a fresh process:
//   . scripts/web-environment && build/bin/road_walk
#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/foundation/Clock.h"
#include "platform/foundation/InstallLayout.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/http/HttpClient.h"
#include "platform/media/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "platform/web/WebEngine.h"
#include "platform/web/WebView.h"

#include "net/RPRequest.h"
#include "net/ServiceAddress.h"

#include "ui/base/MyTool.h"
#include "ui/base/RPBaseTabBarC.h"

#include "ui/shared/RPHtmlViewController.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/records/RPTagDetailProductEntity.h"
#include "ui/shared/scenes/HtmlScene.h"
#include "ui/shared/scenes/MyIndentTableScene.h"
#include "ui/shared/scenes/NetworkShopCarScene.h"
#include "ui/shared/scenes/ProductDetailScene.h"
#include "ui/shared/scenes/SearchShopScene.h"

#include "cart/RPNetworkShopCarViewController.h"
#include "home/RPHomeViewController.h"
#include "product/ProductCalls.h"
#include "product/RPProductDetailViewController.h"

#include "app/AppDelegate.h"
#include "app/ClientLauncher.h"
#include "app/RPStartViewController.h"

#include "MeasuredRun.h"
#include "StoreProcess.h"
#include "accounts/Accounts.h"
#include "support/ProcessMemory.h"
#include "support/Pump.h"

namespace {

constexpr int kWalks = 10;

double megabytes(const char *field) { return double(std::max<qint64>(0, residentBytes(field))) / (1 << 20); }

// Resident megabytes of the processes this one started but the store (the browser engine's helpers).
double childrenMegabytes(const benchsupport::StoreProcess &store)
{
    const int self = int(QCoreApplication::applicationPid());
    return double(benchsupport::treeResidentKb(self) - benchsupport::treeResidentKb(store.pid())) / 1024 -
           megabytes("VmRSS:");
}

class Road {
public:
    explicit Road(const benchsupport::StoreProcess &store) : m_store(store) {}

    bool launch(const QString &settingsFile)
    {
        m_delegate = ClientLauncher::start(settingsFile);
        if (!m_delegate) return false;
        if (!pumpUntil([] { return platform::WebEngine::shared().isStarted(); }, 30000)) return false;
        settle();
        platform::Clock::shared().advance(RPStartViewController::kHoldDuration);
        settle();
        if (!tabFrame() || !home() || !pumpUntil([this] { return !home()->products().empty(); }, 30000))
            return false;
        settle();  // the feed's pictures
        return true;
    }

    ~Road()
    {
        if (m_delegate) m_delegate->window.reset();
        AppDelegate::setShared(nullptr);
    }

    // The demo shopper logged in, as the login form leaves it, and one line of the first product in
    // stock in the cart.
    bool logInAndFillCart()
    {
        bool loggedIn = false;
        RPRequest::requestPostWithPath(
            serviceaddress::mainApi(QStringLiteral("/login")),
            platform::Value::Object{{"mobilephone", QString::fromLatin1(Accounts::kDemoPhone)},
                                    {"passwd", QString::fromLatin1(Accounts::kDemoPassword)},
                                    {"tokenContent", MyTool::UDID()},
                                    {"level", "1"}},
            [&loggedIn](const ResponseEnvelope &reply) {
                loggedIn = reply.isSuccess();
                if (loggedIn) Session::logInFromForm(reply);
            });
        settle();
        if (!loggedIn) return false;
        const QString productId = firstProductId();
        // Its SKUs as the store lists them, not read here from the store's data: this process is the
        // client's.
        QString skuProps;
        ProductCalls::skus(productId, QStringLiteral("1"), [&skuProps](const ResponseEnvelope &reply) {
            for (const platform::Value &sku : reply[QStringLiteral("skuList")].array()) {
                if (sku[QStringLiteral("buyMax")].intValue() >= 2) {
                    skuProps = sku[QStringLiteral("skuProps")].text();
                    break;
                }
            }
        });
        settle();
        if (skuProps.isEmpty()) return false;
        platform::UserDefaults &defaults = platform::UserDefaults::standard();
        bool added = false;
        RPRequest::requestPostWithPath(
            serviceaddress::cartApi(QStringLiteral("/cart/order/add")),
            platform::Value::Array{
                platform::Value::Object{{"token", defaults.string(QStringLiteral("token"))},
                                        {"userId", defaults.string(QStringLiteral("userId"))},
                                        {"tokenContent", MyTool::UDID()},
                                        {"productId", productId},
                                        {"skuProps", skuProps},
                                        {"count", "1"},
                                        {"isFlash", "0"},
                                        {"deviceId", MyTool::deviceVersion()}}},
            [&added](const ResponseEnvelope &reply) { added = reply.isSuccess(); });
        settle();
        return added;
    }

    // One walk down the road, back on the home tab at its end; `webPage` opens a page on the way.
    bool walk(bool webPage)
    {
        tabFrame()->setSelectedIndex(0);
        settle();
        const auto feed = home();
        bool whole = true;

        SceneOpener::push(*feed, SearchShopScene{}, false);
        settle();

        const auto product = std::dynamic_pointer_cast<RPProductDetailViewController>(
            SceneOpener::push(*feed, ProductDetailScene{firstProductId(), /*isFlash=*/false}, false));
        settle();
        whole = whole && product && product->productEntity();
        if (product) {
            product->showBackViewWithType(RPProductDetailViewController::AddToCart);
            settle();
            product->timeForShareView();
            settle();
        }

        const auto cart = std::dynamic_pointer_cast<RPNetworkShopCarViewController>(
            SceneOpener::push(*feed, NetworkShopCarScene{0}, false));
        settle();
        whole = whole && cart && !cart->model().shopCarArr.empty();
        if (cart) {
            if (cart->model().orderLines().empty()) {
                cart->selectedAllPay();
                settle();
            }
            const auto before = navigation()->topViewController();
            cart->pushPayVC();
            settle();
            whole = whole && navigation()->topViewController() != before;
        }
        navigation()->popToRootViewController(false);
        settle();

        SceneOpener::push(*feed, MyIndentTableScene{}, false);
        settle();
        navigation()->popToRootViewController(false);
        settle();

        if (webPage) whole = whole && openWebPage(*feed);

        tabFrame()->setSelectedIndex(1);
        settle();
        tabFrame()->setSelectedIndex(2);
        settle();
        tabFrame()->setSelectedIndex(0);
        settle();
        return whole;
    }

private:
    bool openWebPage(RPBaseViewController &from)
    {
        const auto page = std::dynamic_pointer_cast<RPHtmlViewController>(SceneOpener::push(
            from, HtmlScene{m_store.origin() + QStringLiteral("/pages/spring-sale.html")}, false));
        // The screen and its overlay shown, as the engine waits for before it starts.
        settle();
        const bool loaded = page && pumpUntil(
                                        [&] {
                                            return page->webView && page->webView->url().isValid() &&
                                                   !page->webView->isLoading();
                                        },
                                        30000);
        settle();
        navigation()->popToRootViewController(false);
        settle();
        return loaded;
    }

    // Every reply in, the clock moved past the transitions and fades, laid out, the pictures of what
    // shows in, and painted.
    void settle()
    {
        const auto arrived = [this] {
            return platform::HttpClient::requestsInFlight() == 0 && !awaitsPicture();
        };
        pumpUntil(arrived, 30000);
        platform::Clock::shared().advance(1.0);
        if (m_delegate && m_delegate->window) m_delegate->window->layoutIfNeeded();
        pumpUntil(arrived, 30000);
        if (m_delegate && m_delegate->window) {
            m_delegate->window->layoutIfNeeded();
            m_delegate->window->render(m_frame);
        }
    }

    // Whether a view of the window still waits for its picture.
    bool awaitsPicture() const
    {
        if (!m_delegate || !m_delegate->window) return false;
        const auto root = m_delegate->window->rootView();
        return root && benchsupport::awaitsPicture(*root);
    }

    std::shared_ptr<RPBaseTabBarC> tabFrame() const
    {
        return std::dynamic_pointer_cast<RPBaseTabBarC>(m_delegate->window->rootViewController());
    }
    std::shared_ptr<platform::NavigationController> navigation() const
    {
        return std::dynamic_pointer_cast<platform::NavigationController>(
            tabFrame()->selectedViewController());
    }
    std::shared_ptr<RPHomeViewController> home() const
    {
        const auto tabs = tabFrame();
        if (!tabs || tabs->viewControllers().empty()) return nullptr;
        const auto stack =
            std::dynamic_pointer_cast<platform::NavigationController>(tabs->viewControllers().front());
        return stack ? std::dynamic_pointer_cast<RPHomeViewController>(stack->viewControllers().front())
                     : nullptr;
    }
    QString firstProductId() const { return home()->products().front()->productId; }

    const benchsupport::StoreProcess &m_store;
    std::shared_ptr<AppDelegate> m_delegate;
    QImage m_frame;
};

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::Clock::shared().setManual(true);
    // The pictures the screens name, as the client program finds and decodes them.
    platform::Image::setFolder(platform::InstallLayout::folder("RUVA_IMAGES_DIR", QStringLiteral("images")));
    platform::Image::setPixelRatio(application.devicePixelRatio());

    QTemporaryDir folder;
    const benchsupport::StoreProcess store({}, {QStringLiteral("--quick-hash")});
    if (store.port() == 0) {
        std::fprintf(stderr, "road_walk: the local store did not start\n");
        return 1;
    }
    const QString settingsFile =
        benchsupport::settingsFileFor(store.origin(), folder, store.paymentAggregatorKey());

    Road road(store);
    if (!road.launch(settingsFile)) {
        std::fprintf(stderr, "road_walk: the client did not reach its home feed\n");
        return 1;
    }
    const double homePeak = megabytes("VmHWM:");
    std::printf("home feed: resident %.1f MB, peak %.1f MB\n", megabytes("VmRSS:"), homePeak);
    if (!road.logInAndFillCart()) {
        std::fprintf(stderr, "road_walk: the demo shopper could not log in and fill the cart\n");
        return 1;
    }
    std::printf("%-6s %12s %10s\n", "walk", "resident MB", "peak MB");
    double second = 0;
    double last = 0;
    bool whole = true;
    for (int walk = 1; walk <= kWalks; ++walk) {
        whole = road.walk(false) && whole;
        last = megabytes("VmRSS:");
        if (walk == 2) second = last;
        std::printf("%-6d %12.1f %10.1f\n", walk, last, megabytes("VmHWM:"));
    }
    const double roadPeak = megabytes("VmHWM:");
    std::printf("road_peak_MB %.1f  home_peak_MB %.1f  road_to_home %.3f\n", roadPeak, homePeak,
                roadPeak / homePeak);
    std::printf("walk2_MB %.1f  walk10_MB %.1f  growth_MB %.1f\n", second, last, last - second);

    const bool webLoaded = road.walk(true);
    std::printf("with a web page: %s, client peak %.1f MB, engine helpers %.1f MB\n",
                webLoaded ? "loaded" : "did not load", megabytes("VmHWM:"), childrenMegabytes(store));
    if (!whole) std::fprintf(stderr, "road_walk: a step of a walk did not reach its screen\n");
    return whole ? 0 : 1;
}
