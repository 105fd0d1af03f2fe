/*
 * Builds the setting every order-screen test runs in: the real order scenes are registered, scenes
 * from other folders are replaced by stubs, a token and user id are stored as the logged-in
 * shopper, and a plain root screen is shown inside a base navigation controller. Tests push
 * screens through open or openDetail, each of which ends in settle, and read where a tap led with
 * top and openedScene. TearDown expects every awaited reply to have arrived and closes any alert
 * before releasing the navigation and its root.
 */
#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/NavigationController.h"

#include "ui/base/RPBaseNavigationController.h"
#include "ui/base/RPBaseViewController.h"

#include "ui/shared/scenes/AdressListScene.h"
#include "ui/shared/scenes/ApplyFromSaleScene.h"
#include "ui/shared/scenes/OmbrelTableScene.h"
#include "ui/shared/scenes/PaySuccessScene.h"
#include "ui/shared/scenes/ProductDetailScene.h"

#include "orders/RPLogisticsTableViewController.h"
#include "orders/RPMyIndentDetailsViewController.h"
#include "orders/RPMyIndentTableViewController.h"
#include "orders/RPWaitConsigneeViewController.h"
#include "orders/RPWaitJudgeViewController.h"
#include "orders/RPWaitPayViewController.h"

#include "support/SceneStub.h"
#include "support/ScreenTestBase.h"

// The order screens in a navigation controller whose root is a plain screen (the personal centre),
// with a logged-in shopper. The scenes of other folders they open are stubs that keep their inputs.
class OrdersFixture : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        RPMyIndentDetailsViewController::registerScene();
        RPMyIndentTableViewController::registerScene();
        RPLogisticsTableViewController::registerScene();
        RPWaitPayViewController::registerScene();
        RPWaitConsigneeViewController::registerScene();
        RPWaitJudgeViewController::registerScene();
        // A stub keeps the inputs it was given, and openedScene reads them back once that stub is
        // on top.
        SceneStub<ProductDetailScene>::registerStub();
        SceneStub<ApplyFromSaleScene>::registerStub();
        SceneStub<OmbrelTableScene>::registerStub();
        SceneStub<PaySuccessScene>::registerStub();
        SceneStub<AdressListScene>::registerStub();
        defaults().set(QStringLiteral("token"), QStringLiteral("tk"));
        defaults().set(QStringLiteral("userId"), QStringLiteral("9"));
        root = std::make_shared<RPBaseViewController>();
        navigation = showInNavigation<RPBaseNavigationController>(root);
    }

    void TearDown() override
    {
        EXPECT_TRUE(waitForReplies());
        closeAlerts();
        navigation.reset();
        root.reset();
        ScreenTestBase::TearDown();
    }

    static platform::UserDefaults &defaults() { return platform::UserDefaults::standard(); }

    // Pushes `screen`, lets the push finish and waits for what it asked.
    template <class Screen>
    std::shared_ptr<Screen> open(std::shared_ptr<Screen> screen)
    {
        navigation->pushViewController(screen, false);
        settle();
        return screen;
    }

    // Besides the order id, serial and after-sale flag, the scene gets "1", an empty value and the
    // "alipay" channel; the payment tests expect that channel to be sent back.
    std::shared_ptr<RPMyIndentDetailsViewController> openDetail(
        const QString &orderId = QStringLiteral("7"),
        const QString &orderSn = QStringLiteral("SN20260302000007"), bool isBackapp = false)
    {
        auto detail = std::make_shared<RPMyIndentDetailsViewController>();
        detail->takeInputs(MyIndentDetailsScene{
            QStringLiteral("1"), orderId, orderSn, {}, QStringLiteral("alipay"), isBackapp});
        return open(detail);
    }

    std::shared_ptr<platform::ViewController> top() const { return navigation->topViewController(); }

    template <class Scene>
    std::optional<Scene> openedScene() const
    {
        // Empty whenever the top screen is not a stub of this scene, for example when a tap opened
        // nothing and the caller is still on top.
        const auto stub = std::dynamic_pointer_cast<SceneStub<Scene>>(top());
        return stub ? stub->inputs : std::nullopt;
    }

    // Lets pushes, pops and delayed steps of `seconds` run, and the replies they wait for arrive.
    void settle(double seconds = 0)
    {
        // The 0.4 on each side covers an animated push or pop: settle(1) moves 1.4 seconds, waits
        // for replies, then moves 0.4 more, so a step delayed by one second and the transition it
        // starts both finish before layout.
        advance(seconds + 0.4);
        EXPECT_TRUE(waitForReplies());
        advance(0.4);
        window().layoutIfNeeded();
    }

    std::shared_ptr<RPBaseViewController> root;
    std::shared_ptr<RPBaseNavigationController> navigation;
};
