/*
 * Sets up the server-backed cart screen for tests. It registers the cart and login scenes, stubs
 * payment and product detail, logs out, and shows a plain root controller inside a navigation
 * controller. A test routes the test store's list reply, then calls open() or push() to put the
 * cart over root, and settle() to let replies land and layout run. table(), bar() and row() reach
 * into the pushed controller, and sentProducts() reads back what a request carried. TearDown
 * drains pending replies first, then drops the cart before the stack and root it sits on.
 */
#pragma once

#include <QStringList>

#include <memory>

#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableView.h"

#include "ui/base/RPBaseNavigationController.h"
#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/PayMentScene.h"
#include "ui/shared/scenes/ProductDetailScene.h"

#include "account/RPLoginViewController.h"
#include "cart/CartFixture.h"
#include "cart/RPNetworkShopCarViewController.h"
#include "cart/RPShopCarBottomView.h"
#include "cart/RPShopCarTableViewCell.h"

#include "support/SceneStub.h"
#include "support/ScreenTestBase.h"

// The server cart pushed on a navigation stack over a plain screen, against the test store.
class NetworkShopCarFixture : public ScreenTestBase {
protected:
    using Value = platform::Value;

    void SetUp() override
    {
        ScreenTestBase::SetUp();
        RPNetworkShopCarViewController::registerScene();
        // Payment and product detail are stubs, so a test reads what the cart handed them from the
        // stub's inputs.
        SceneStub<PayMentScene>::registerStub();
        RPLoginViewController::registerScene();
        SceneStub<ProductDetailScene>::registerStub();
        // Every test starts logged out; tests that need a user call logIn() themselves.
        cartfixture::logOut();
        root = std::make_shared<RPBaseViewController>();
        navigation = showInNavigation<RPBaseNavigationController>(root);
    }

    void TearDown() override
    {
        waitForReplies();
        cart.reset();
        navigation.reset();
        root.reset();
        ScreenTestBase::TearDown();
    }

    // Opens the cart, whose list the test store answers with `list`, and waits for it to show.
    void open(const Value &list, qint64 shopTabar = 0)
    {
        // The route is set before the push because the list request is answered while push()
        // settles.
        store.route(QStringLiteral("/cart/order/list"), list);
        push(shopTabar);
    }
    void push(qint64 shopTabar = 0)
    {
        // Pushed without animation; shopTabar travels inside the scene and decides what the back
        // button reports. If the scene made anything other than the server cart, the cast yields
        // null and ASSERT_TRUE ends push() with a fatal failure.
        cart = std::dynamic_pointer_cast<RPNetworkShopCarViewController>(
            SceneOpener::push(*root, NetworkShopCarScene{shopTabar}, false));
        ASSERT_TRUE(cart);
        settle();
    }

    // Lets the answers in flight arrive and the screen redraw.
    void settle()
    {
        // A false return means some reply never came. Half a second of test time then passes
        // before the window lays out again.
        EXPECT_TRUE(waitForReplies());
        advance(0.5);
        window().layoutIfNeeded();
    }

    platform::TableView &table() const { return *cart->shopCarTableView(); }
    RPShopCarBottomView &bar() const { return *cart->shopCarBottomView(); }

    // Null when the cell at that index path is not an RPShopCarTableViewCell, as with the row that
    // clears invalid lines.
    std::shared_ptr<RPShopCarTableViewCell> row(int section, int index) const
    {
        return std::dynamic_pointer_cast<RPShopCarTableViewCell>(
            table().cellForRow(platform::IndexPath::forRow(index, section)));
    }

    // The lines a request to `path` sent, last first.
    QStringList sentProducts(const QString &path) const
    {
        QStringList products;
        // Reads the recorded body as an array of line objects and keeps each one's productId text,
        // in body order.
        for (const Value &line : lastBody(path).array()) products.append(line["productId"].text());
        return products;
    }

    QStringList toasts() const { return ScreenTestBase::toasts(cart->view().get()); }

    // Ordinary 1001 (selected, 2) and 1002 (not selected), add-on 1003, sold-out 1004, off-shelf 1005.
    static Value fullCart(qint64 productCounts = 3)
    {
        using cartfixture::line;
        return cartfixture::cartReply({line({"1001", 0, 0, "1", 2}), line({"1002", 0, 0, "0"}),
                                       line({"1003", 0, 1}), line({"1004", 1, 0}), line({"1005", 2, 0})},
                                      productCounts);
    }

    std::shared_ptr<RPBaseViewController> root;
    std::shared_ptr<RPBaseNavigationController> navigation;
    // Null until push(); each push replaces it with the newly opened cart.
    std::shared_ptr<RPNetworkShopCarViewController> cart;
};
