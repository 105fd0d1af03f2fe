/*
 * Tests SceneOpener, which looks up the screen class registered for a scene type's storyboard and
 * identifier, creates it, and pushes it on the opener's navigation stack or presents it over the
 * opener. A screen that derives from SceneInputs for that scene receives the scene's fields
 * through takeInputs; any other screen is shown without them. The fixture registers NoteScreen for
 * NoteScene and shows the opener in a navigation controller.
 */
#include "ui/shared/SceneOpener.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include "support/ScreenTestBase.h"

namespace {

// storyboard and identifier are the keys a screen class is registered under; the other fields are
// the inputs.
struct NoteScene {
    static constexpr auto storyboard = u"Notes";
    static constexpr auto identifier = u"Note";
    QString text;
    bool urgent;
};

// A scene whose storyboard nobody registered.
struct MissingScene {
    static constexpr auto storyboard = u"Notes";
    static constexpr auto identifier = u"Missing";
};

class NoteScreen : public platform::ViewController, public SceneInputs<NoteScene> {
public:
    void takeInputs(const NoteScene &inputs) override
    {
        text = inputs.text;
        urgent = inputs.urgent;
        // Counts calls, so a test can check the inputs arrive once.
        ++handOvers;
    }

    QString text;
    bool urgent = false;
    int handOvers = 0;
};

class SceneOpenerTest : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        SceneOpener::registerScreen<NoteScene, NoteScreen>();
        navigation = showInNavigation<platform::NavigationController>(opener);
        // Lets the navigation controller finish showing the opener before any test pushes.
        advance(1);
    }

    std::shared_ptr<platform::ViewController> opener = std::make_shared<platform::ViewController>();
    std::shared_ptr<platform::NavigationController> navigation;
};

TEST_F(SceneOpenerTest, PushHandsTheInputsOverOnceAndPushesOnTheOpenersStack)
{
    const auto pushed = SceneOpener::push(*opener, NoteScene{QStringLiteral("牛奶"), /*urgent=*/true});
    advance(1);

    const auto note = std::dynamic_pointer_cast<NoteScreen>(pushed);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(navigation->topViewController(), pushed);
    EXPECT_EQ(note->storyboardName(), QStringLiteral("Notes"));
    EXPECT_EQ(note->text, QStringLiteral("牛奶"));
    EXPECT_TRUE(note->urgent);
    EXPECT_EQ(note->handOvers, 1);
}

TEST_F(SceneOpenerTest, NothingOpensWithoutAStackOrAScene)
{
    const auto loose = std::make_shared<platform::ViewController>();
    // An opener outside any navigation stack gets null back, and so does a scene with no
    // registered class; neither adds a screen.
    EXPECT_EQ(SceneOpener::push(*loose, NoteScene{QStringLiteral("x"), false}), nullptr);
    EXPECT_EQ(SceneOpener::push(*opener, MissingScene{}), nullptr);
    advance(1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(SceneOpenerTest, AStandInThatTakesNoInputsStillShows)
{
    // Registers a plain ViewController under Notes/Note for this test; it takes no inputs and is
    // still pushed.
    platform::Storyboard::registerClass<platform::ViewController>(QStringLiteral("Notes"),
                                                                  QStringLiteral("Note"));
    const auto pushed = SceneOpener::push(*opener, NoteScene{QStringLiteral("x"), false});
    advance(1);
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(navigation->topViewController(), pushed);
}

TEST_F(SceneOpenerTest, PresentHandsTheInputsOverAndCoversTheOpener)
{
    const auto presented = SceneOpener::present(*opener, NoteScene{QStringLiteral("面包"), false}, false);
    const auto note = std::dynamic_pointer_cast<NoteScreen>(presented);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, QStringLiteral("面包"));
    // presentedViewController gives a raw pointer, hence the comparison with get().
    EXPECT_EQ(navigation->presentedViewController(), presented.get());

    // The opener already presents a screen: a second one has nowhere to go.
    EXPECT_EQ(SceneOpener::present(*opener, NoteScene{QStringLiteral("x"), false}), nullptr);
}

}  // namespace
