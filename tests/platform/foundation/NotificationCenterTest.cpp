/*
 * Tests NotificationCenter, which delivers each posted notification by name to handlers registered
 * under a weakly held owner. The fixture's note() helper builds handlers that log a label and the
 * object's text, where a post with no object shows "(null)". The tests check delivery in
 * registration order, silence after an owner dies, removal by owner and name, changes made by a
 * handler while a post is running, keeping an owner alive during its own handler, and posts made
 * from inside a handler.
 */
#include "platform/foundation/NotificationCenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using platform::Notification;
using platform::NotificationCenter;
using platform::Value;

namespace {

struct Screen {
    QString name;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    NotificationCenter center;
    std::vector<QString> calls;
    NotificationCenter::Handler note(const QString &who)
    {
        return [this, who](const Notification &n) { calls.push_back(who + ":" + n.object.text()); };
    }
};

TEST_F(NotificationCenterTest, PostReachesLiveObserversOfTheNameInOrder)
{
    auto first = std::make_shared<Screen>();
    auto second = std::make_shared<Screen>();
    // One owner may observe several names; a post reaches only the handlers of its own name.
    center.addObserver(first, "clickTag", note("first"));
    center.addObserver(second, "clickTag", note("second"));
    center.addObserver(second, "HomeTab", note("home"));

    center.post("clickTag", "1");
    center.post("clickTag");
    EXPECT_EQ(calls, (std::vector<QString>{"first:1", "second:1", "first:(null)", "second:(null)"}));
}

TEST_F(NotificationCenterTest, ObserverGoesWithItsOwner)
{
    auto screen = std::make_shared<Screen>();
    auto other = std::make_shared<Screen>();
    center.addObserver(screen, "receiveTagName", note("gone"));
    center.addObserver(other, "receiveTagName", note("other"));
    // Releasing the last strong reference silences that observer without any removeObserver call.
    screen.reset();
    center.post("receiveTagName", "手机");
    EXPECT_EQ(calls, (std::vector<QString>{"other:手机"}));

    // An observer with an empty owner is never called.
    center.addObserver(std::weak_ptr<Screen>(), "receiveTagName", note("never"));
    center.post("receiveTagName", "x");
    EXPECT_EQ(calls.back(), "other:x");
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(NotificationCenterTest, RemoveByOwnerAndName)
{
    auto screen = std::make_shared<Screen>();
    center.addObserver(screen, "a", note("a"));
    center.addObserver(screen, "b", note("b"));
    // Removal uses the raw owner pointer; given a name it removes only that pair, and without one
    // it removes every observer of the owner.
    center.removeObserver(screen.get(), "a");
    center.post("a", 1);
    center.post("b", 2);
    center.removeObserver(screen.get());
    center.post("b", 3);
    EXPECT_EQ(calls, (std::vector<QString>{"b:2"}));
}

TEST_F(NotificationCenterTest, HandlersMayChangeTheObserversWhileBeingNotified)
{
    auto self = std::make_shared<Screen>();
    auto later = std::make_shared<Screen>();
    auto added = std::make_shared<Screen>();
    // During a post, observers removed by an earlier handler are skipped, and those added are
    // called only from the next post onward.
    center.addObserver(self, "changPayType", [&](const Notification &n) {
        calls.push_back("self:" + n.object.text());
        center.removeObserver(self.get());
        center.removeObserver(later.get());
        center.addObserver(added, "changPayType", note("added"));
    });
    center.addObserver(later, "changPayType", note("later"));

    center.post("changPayType", "2");
    EXPECT_EQ(calls, (std::vector<QString>{"self:2"}));
    center.post("changPayType", "0");
    EXPECT_EQ(calls, (std::vector<QString>{"self:2", "added:0"}));
}

TEST_F(NotificationCenterTest, OwnerReleasedInsideItsHandlerStaysAliveUntilItReturns)
{
    auto screen = std::make_shared<Screen>(Screen{"detail"});
    std::weak_ptr<Screen> watch = screen;
    bool aliveAtEnd = false;
    // The handler drops the only outside reference, yet the owner is still alive inside it, so the
    // center holds its own reference for the call and releases it once post() returns.
    center.addObserver(screen, "reportTab", [&](const Notification &) {
        screen.reset();
        aliveAtEnd = !watch.expired();
    });
    center.post("reportTab", "1");
    EXPECT_TRUE(aliveAtEnd);
    EXPECT_TRUE(watch.expired());
}

TEST_F(NotificationCenterTest, NestedPostsAreDelivered)
{
    auto screen = std::make_shared<Screen>();
    // A post made inside a handler is delivered at once, before the outer handler returns.
    center.addObserver(screen, "outer", [&](const Notification &) {
        calls.push_back("outer");
        center.post("inner", "i");
    });
    center.addObserver(screen, "inner", note("inner"));
    center.post("outer");
    EXPECT_EQ(calls, (std::vector<QString>{"outer", "inner:i"}));
}

}  // namespace
