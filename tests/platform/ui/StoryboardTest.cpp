/*
 * Tests the static Storyboard registry, which maps a storyboard name and a scene identifier to a
 * factory; instantiate calls that factory anew on each request. Scene puts its identifier into its
 * title, so a test can tell which factory produced a screen. Because the registry is shared, SetUp
 * and TearDown both clear it to keep tests apart. The same identifier under two storyboards gives
 * two separate entries.
 */
#include "platform/ui/Storyboard.h"

#include <gtest/gtest.h>

#include "platform/ui/ViewController.h"

#include "support/Printers.h"

using namespace platform;

namespace {

class Scene : public ViewController {
public:
    // The title carries the factory's label, which the tests read back.
    explicit Scene(QString identifier) { setTitle(std::move(identifier)); }
};

// The lambda captures the identifier by value, so the factory keeps its own copy after the
// caller's string is gone.
Storyboard::Factory sceneNamed(const QString &identifier)
{
    return [identifier] { return std::make_shared<Scene>(identifier); };
}

class StoryboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Storyboard::clear();
        Storyboard::registerScene("Home", "Home", sceneNamed("Home"));
        Storyboard::registerScene("Home", "RPDetail", sceneNamed("RPDetail"));
        Storyboard::registerScene("PersonCenter", "RPDetail", sceneNamed("RPDetail in PersonCenter"));
    }
    void TearDown() override { Storyboard::clear(); }
};

TEST_F(StoryboardTest, InstantiatesANewScreenPerCallThatKnowsItsStoryboard)
{
    const auto first = Storyboard::instantiate("Home", "RPDetail");
    const auto second = Storyboard::instantiate("Home", "RPDetail");
    ASSERT_TRUE(first && second);
    // Two calls give two distinct controllers, not one cached instance.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->title(), "RPDetail");
    // A produced controller records the storyboard it came from.
    EXPECT_EQ(first->storyboardName(), "Home");
    EXPECT_EQ(Storyboard::instantiate("PersonCenter", "RPDetail")->title(), "RPDetail in PersonCenter");
}

TEST_F(StoryboardTest, UnknownScenesGiveNothing)
{
    EXPECT_EQ(Storyboard::instantiate("Home", "Nowhere"), nullptr);
    EXPECT_EQ(Storyboard::instantiate("Report", "RPDetail"), nullptr);
    EXPECT_EQ(Storyboard::instantiateInitial("Report"), nullptr);
    // A factory that returns null still registers, but instantiating it gives nothing.
    Storyboard::registerScene("Home", "Empty", [] { return nullptr; });
    EXPECT_EQ(Storyboard::instantiate("Home", "Empty"), nullptr);
}

TEST_F(StoryboardTest, InitialSceneIsTheOneNamedLikeItsStoryboardUnlessSet)
{
    // When no initial scene is set, the scene whose identifier equals the storyboard name is used.
    EXPECT_EQ(Storyboard::instantiateInitial("Home")->title(), "Home");
    Storyboard::setInitialScene("Home", "RPDetail");
    EXPECT_EQ(Storyboard::instantiateInitial("Home")->title(), "RPDetail");
}

TEST_F(StoryboardTest, RegistrationsCanBeReplacedAndCleared)
{
    // Registering the same storyboard and identifier again replaces the earlier factory.
    Storyboard::registerScene("Home", "RPDetail", sceneNamed("Stand-in"));
    EXPECT_EQ(Storyboard::instantiate("Home", "RPDetail")->title(), "Stand-in");
    EXPECT_TRUE(Storyboard::hasScene("Home", "RPDetail"));
    Storyboard::clear();
    EXPECT_FALSE(Storyboard::hasScene("Home", "RPDetail"));
    EXPECT_EQ(Storyboard::instantiate("Home", "RPDetail"), nullptr);
}

}  // namespace
