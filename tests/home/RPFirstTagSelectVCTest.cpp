/*
 * Drives the first-run interest-tag picker and the all-tags screen against a canned tag list. It
 * checks what they show, which choice they store in user defaults, and where each leaves the
 * window or the navigation stack. SetUp routes the tag list before any screen opens, so each
 * screen's first request gets it. showPicker makes the picker the window's root, while openAllTags
 * pushes the all-tags screen over the fixture's navigation root. tile lays out the window before
 * it asks for a cell, and chosen reads the stored choice back under the key the screens use.
 */
#include "home/RPFirstTagSelectVC.h"

#include <gtest/gtest.h>

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Storyboard.h"

#include "ui/base/RPBaseTabBarC.h"

#include "home/HomePageFixture.h"
#include "home/RPHomeSelecteViewController.h"
#include "home/RPTagCollectionViewCell.h"
#include "home/RPTagDetailViewController.h"

namespace {

const QString kTags = QStringLiteral("/tag/list");
const QString kChosen = QStringLiteral("SELECTE_TAGS");

// The first-run picker and the all-tags screen, against a `/tag/list` of five tags, the fourth
// deleted.
class InterestTagChoiceTest : public HomePageFixture {
protected:
    void SetUp() override
    {
        HomePageFixture::SetUp();
        Value::Array tags;
        // Ids 3, 5, 7, 8 and 9: with 8 dropped as deleted, the rows are tags 3, 5, 7 and 9, so row
        // 2 is tag 7 and row 3 is tag 9.
        for (int id : {3, 5, 7, 8, 9}) {
            Value tag = Value::Object{{QStringLiteral("tagId"), id},
                                      {QStringLiteral("tag"), QStringLiteral("标签%1").arg(id)},
                                      {QStringLiteral("imageUrl"), QString()},
                                      {QStringLiteral("isDeleted"), id == 8 ? 1 : 0},
                                      {QStringLiteral("tagColor"), QStringLiteral("#ff0000")}};
            // Tag 9 is sent with no isSelect at all, which lets a test check that such a tile
            // starts unchosen.
            if (id != 9) tag.insert(QStringLiteral("isSelect"), 0);
            tags.push_back(tag);
        }
        // The whole list sits under result inside the fixture's success envelope.
        store.route(kTags, success(Value::Object{{QStringLiteral("result"), tags}}));
    }

    static Value chosen() { return platform::UserDefaults::standard().value(kChosen); }

    // Layout runs first so the row's cell exists before it is fetched; the cast yields null for a
    // row with no cell of this type.
    template <class Screen>
    std::shared_ptr<RPTagCollectionViewCell> tile(Screen &screen, int row)
    {
        window().layoutIfNeeded();
        return std::dynamic_pointer_cast<RPTagCollectionViewCell>(
            screen.collectionView()->cellForItem({0, row}));
    }

    // The tab frame is registered as well, because a finished choice replaces the window's root
    // with it; the picker comes from the Main storyboard and becomes the window's root.
    std::shared_ptr<RPFirstTagSelectVC> showPicker()
    {
        RPFirstTagSelectVC::registerScene();
        RPBaseTabBarC::registerScene();
        auto picker = std::dynamic_pointer_cast<RPFirstTagSelectVC>(
            platform::Storyboard::instantiate(QStringLiteral("Main"), QStringLiteral("RPFirstTagSelectVC")));
        show(picker);
        EXPECT_TRUE(settle());
        return picker;
    }

    // isSelect picks the mode: true gives a chooser with a save button, false gives a browser
    // whose tiles open a tag's product list, which is why the detail scene is registered.
    std::shared_ptr<RPHomeSelecteViewController> openAllTags(bool isSelect)
    {
        RPTagDetailViewController::registerScene();
        auto screen = open<RPHomeSelecteViewController>(HomeSelecteScene{isSelect});
        EXPECT_TRUE(settle());
        return screen;
    }

    // Builds a colour from hex text such as #f84e4e, for comparing against button colours.
    static QColor css(const char *text) { return QColor(QString::fromLatin1(text)); }
};

TEST_F(InterestTagChoiceTest, TheFirstRunPickerStoresTheChoiceAndHandsTheWindowToTheTabFrame)
{
    const auto picker = showPicker();
    // Five tags arrive, but tag 8 is marked deleted, so four remain.
    ASSERT_EQ(picker->tagsArray().size(), 4u) << "the deleted tag is left out";
    EXPECT_EQ(picker->titleLbl()->text(), QStringLiteral("选你所爱"));
    EXPECT_EQ(picker->doneBtn()->borderColor(), css("#aaaaaa"));

    // Marking a tag turns the button red; unmarking the last one turns it grey again.
    ASSERT_TRUE(tap(tile(*picker, 0)->selecteBtn().get()));
    EXPECT_FALSE(tile(*picker, 0)->selecteImageView()->isHidden());
    EXPECT_EQ(picker->doneBtn()->backgroundColor(), css("#f84e4e"));
    EXPECT_EQ(picker->doneBtn()->currentTitleColor(), QColor(Qt::white));
    ASSERT_TRUE(tap(tile(*picker, 0)->selecteBtn().get()));
    EXPECT_EQ(picker->doneBtn()->borderColor(), css("#aaaaaa"));

    // Nothing chosen: the empty choice is stored and the shopper asked to choose.
    ASSERT_TRUE(tap(picker->doneBtn().get()));
    // The choice is stored before the empty check, so an empty array is written even though the
    // picker stays on screen.
    EXPECT_EQ(chosen(), Value(Value::Array{}));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("选择你所爱哦")});
    EXPECT_EQ(platform::AlertView::visibleAlerts().front()->title(), QStringLiteral("提示"));
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    EXPECT_EQ(window().rootViewController(), picker);

    ASSERT_TRUE(tap(tile(*picker, 0)->selecteBtn().get()));
    ASSERT_TRUE(tap(tile(*picker, 2)->selecteBtn().get()));
    ASSERT_TRUE(tap(picker->doneBtn().get()));
    // Rows 0 and 2 are tags 3 and 7, and their ids are stored as strings in row order.
    EXPECT_EQ(chosen(), Value(Value::Array{"3", "7"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<RPBaseTabBarC>(window().rootViewController()));
}

// What a tile shows is what gets stored: a tap beside the picture chooses as the picture does, and
// a tag the server says nothing about starts unchosen.
TEST_F(InterestTagChoiceTest, ATileShowsExactlyTheChoiceThatIsStored)
{
    const auto picker = showPicker();
    // Row 3 is tag 9, the only tag sent without isSelect.
    EXPECT_TRUE(tile(*picker, 3)->selecteImageView()->isHidden()) << "no isSelect in the answer";

    const auto title = tile(*picker, 1)->titleLbl();
    // A raw window touch at the title's centre goes through hit-testing instead of tapping the
    // check button directly.
    window().touch(title->convertToWindow(title->bounds().center()));
    EXPECT_FALSE(tile(*picker, 1)->selecteImageView()->isHidden());
    EXPECT_EQ(picker->doneBtn()->backgroundColor(), css("#f84e4e"));
    ASSERT_TRUE(tap(picker->doneBtn().get()));
    EXPECT_EQ(chosen(), Value(Value::Array{"5"}));
}

TEST_F(InterestTagChoiceTest, TheChooserStartsFromTheStoredChoiceAndSavesOnlyAChoice)
{
    // With 3 and 7 stored, rows 0 and 2 start marked and row 1, tag 5, does not.
    platform::UserDefaults::standard().set(kChosen, Value::Array{"3", "7"});
    const auto chooser = openAllTags(true);
    EXPECT_EQ(chooser->titleLbl->text(), QStringLiteral("全部标签"));
    ASSERT_TRUE(chooser->rightItem);
    EXPECT_EQ(chooser->rightItem->currentTitle(), QStringLiteral("保存"));
    EXPECT_FALSE(tile(*chooser, 0)->selecteImageView()->isHidden());
    EXPECT_TRUE(tile(*chooser, 1)->selecteImageView()->isHidden());
    EXPECT_FALSE(tile(*chooser, 2)->selecteImageView()->isHidden());

    // Unmarking row 2, tag 7, leaves only tag 3; saving stores that, records one Save_Tag event
    // and pops back to the root.
    ASSERT_TRUE(tap(tile(*chooser, 2)->selecteBtn().get()));
    ASSERT_TRUE(tap(chooser->rightItem.get()));
    EXPECT_EQ(chosen(), Value(Value::Array{"3"}));
    EXPECT_EQ(events(), QStringList{QStringLiteral("Save_Tag")});
    EXPECT_EQ(top(), root);

    // Saving nothing chosen keeps the stored choice, and still closes the screen.
    const auto again = openAllTags(true);
    // Unmarking tag 3, the only marked tag, leaves nothing chosen, so saving keeps the stored
    // ["3"] instead of writing an empty array.
    ASSERT_TRUE(tap(tile(*again, 0)->selecteBtn().get()));
    ASSERT_TRUE(tap(again->rightItem.get()));
    EXPECT_EQ(chosen(), Value(Value::Array{"3"}));
    EXPECT_EQ(top(), root);
}

TEST_F(InterestTagChoiceTest, BrowsingATileOpensTheTagsProductList)
{
    platform::UserDefaults::standard().set(kChosen, Value::Array{"3"});
    const auto browser = openAllTags(false);
    EXPECT_FALSE(browser->rightItem);
    // In browse mode neither the mark nor its button shows, even for the stored tag 3.
    EXPECT_TRUE(tile(*browser, 0)->selecteImageView()->isHidden());
    EXPECT_TRUE(tile(*browser, 0)->selecteBtn()->isHidden());
    // Row 2 is tag 7, and the product list receives its id as text.
    ASSERT_TRUE(tap(tile(*browser, 2).get()));
    const auto list = top<RPTagDetailViewController>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->tagId(), QStringLiteral("7"));
    ASSERT_TRUE(settle());
}

TEST_F(InterestTagChoiceTest, AFailedTagListIsShownThePickerStaysAndTheChooserCloses)
{
    // This replaces SetUp's route, so both screens get the server's refusal.
    store.route(kTags, refusal(QStringLiteral("服务器异常")));
    const auto picker = showPicker();
    EXPECT_TRUE(picker->tagsArray().empty());
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
    EXPECT_EQ(window().rootViewController(), picker);

    // The picker took over the window, so a fresh navigation root is built for the chooser to be
    // pushed onto; the chooser pops itself once the alert is dismissed.
    const auto navigationRoot = std::make_shared<RPBaseViewController>();
    root = navigationRoot;
    navigation = showInNavigation<RPBaseNavigationController>(root);
    openAllTags(true);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("服务器异常")});
    EXPECT_TRUE(tapAlertButton(QStringLiteral("确认")));
    EXPECT_EQ(top(), root);
}

}  // namespace
