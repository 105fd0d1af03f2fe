/*
 * Checks the launch screen: it shows a launch picture sized to the window, warms the tab frame's
 * fonts while it waits, then swaps the window's root for the tab frame after `kHoldDuration`. Some
 * machine models skip the picture and go straight to the tab frame. The hold does nothing if the
 * start screen is released before it ends. `requestHomeInfo` posts to "/home" through the
 * fixture's `store`, filters banners and tags, and derives the flash-sale times. A refused reply
 * raises an alert instead. Each test drives time with `advance` or `pumpUntil`, so timers and
 * replies land only when the test steps them.
 */
#include "app/RPStartViewController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Storyboard.h"
#include "platform/text/FixedTextMeasurer.h"

#include "ui/base/MyTool.h"
#include "ui/base/RPBaseTabBarC.h"
#include "ui/base/UiBaseTestSupport.h"

#include "home/records/RPHomeBannerEntity.h"
#include "home/records/RPHomeLightProductEntity.h"
#include "home/records/RPHomeTagEntity.h"

#include "app/AppDelegate.h"

#include "support/ScreenTestBase.h"

namespace {

using platform::Value;

class RPStartViewControllerTest : public ScreenTestBase {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then a fresh shared delegate, so every test starts
        // with no remembered start screen.
        ScreenTestBase::SetUp();
        AppDelegate::setShared(std::make_shared<AppDelegate>());
        RPStartViewController::registerScene();
        RPBaseTabBarC::registerScene();
        // Each of these names maps to a factory for a plain view controller, so instantiating
        // these scenes yields an empty controller.
        for (const QString name : {"Home", "Report", "PersonCenter"}) {
            platform::Storyboard::registerScene(name, name,
                                                [] { return std::make_shared<platform::ViewController>(); });
        }
    }
    void TearDown() override
    {
        // Clearing the shared delegate here keeps one test's start screen from showing up in the
        // next test's `vc` checks.
        AppDelegate::setShared(nullptr);
        ScreenTestBase::TearDown();
    }

    // The main storyboard's first scene as the window's root, as the launch shows it.
    std::shared_ptr<RPStartViewController> showStart()
    {
        // The cast gives null if the initial scene is not an `RPStartViewController`; callers that
        // rely on it assert on the result.
        auto start = std::dynamic_pointer_cast<RPStartViewController>(
            platform::Storyboard::instantiateInitial(QStringLiteral("Main")));
        show(start);
        return start;
    }
    bool tabFrameIsRoot() const
    {
        return std::dynamic_pointer_cast<RPBaseTabBarC>(window().rootViewController()) != nullptr;
    }
};

TEST_F(RPStartViewControllerTest, HoldsTheLaunchPictureForTwoSecondsThenShowsTheTabFrame)
{
    setMachineName(QStringLiteral("iPhone6,1"));  // model "13"
    const auto start = showStart();
    ASSERT_TRUE(start);
    EXPECT_EQ(window().rootViewController(), start);
    EXPECT_EQ(AppDelegate::shared()->vc.lock(), start);
    ASSERT_TRUE(start->backgroundImageView);
    EXPECT_EQ(start->backgroundImageView->frame(), QRectF(0, 0, 375, 667));
    EXPECT_EQ(start->backgroundImageView->alpha(), 1.0);
    EXPECT_EQ(start->view()->subviews().back(), start->backgroundImageView);  // over the custom bar

    // Steps to 0.01 before the hold ends and then onto its end. The swap must happen exactly at
    // `kHoldDuration`, neither early nor late.
    advance(RPStartViewController::kHoldDuration - 0.01);
    EXPECT_EQ(window().rootViewController(), start);
    advance(0.01);
    EXPECT_TRUE(tabFrameIsRoot());
    // The tab frame counts as coming from "Main", the same storyboard as the start screen.
    EXPECT_EQ(window().rootViewController()->storyboardName(), "Main");
}

// Remembers the fonts text is laid out in.
class FontsSeen : public platform::FixedTextMeasurer {
public:
    // Records the font before delegating, so every wrap call shows up in `seen` whatever the
    // measured result. `seen` is mutable because this override is const.
    std::vector<QString> wrap(const QString &text, const platform::Font &font, double maxWidth) const override
    {
        seen.push_back(font);
        return FixedTextMeasurer::wrap(text, font, maxWidth);
    }
    mutable std::vector<platform::Font> seen;
};

// Loading a font falls on the first frame drawn with it: the tab frame's are loaded while the picture
// is held, after the first frame and before the tab frame's.
TEST_F(RPStartViewControllerTest, TheTabFramesFontsAreReadiedDuringTheHold)
{
    setMachineName(QStringLiteral("iPhone6,1"));
    const auto fonts = std::make_shared<FontsSeen>();
    platform::TextMeasurer::setShared(fonts);
    showStart();
    // No text is measured before `kFontWarmUpDelay`. At the delay the three fonts appear while the
    // start screen is still root, so the warm-up delay is shorter than the hold.
    advance(RPStartViewController::kFontWarmUpDelay - 0.01);
    EXPECT_TRUE(fonts->seen.empty());
    advance(0.01);
    EXPECT_FALSE(tabFrameIsRoot());
    for (const platform::Font &font :
         {platform::Font::system(13), platform::Font::system(17), platform::Font::boldSystem(17)}) {
        EXPECT_NE(std::find(fonts->seen.begin(), fonts->seen.end(), font), fonts->seen.end()) << font.size();
    }
}

TEST_F(RPStartViewControllerTest, ModelsTenAndElevenGoStraightToTheTabFrame)
{
    // For each of these machines `deviceVersion` must report "10" or "11"; the assert guards the
    // premise before the behaviour is checked.
    for (const QString machine : {"iPhone3,1", "iPhone4,1", "iPhone5,3"}) {
        setMachineName(machine);
        ASSERT_TRUE(MyTool::deviceVersion() == "10" || MyTool::deviceVersion() == "11");
        // Reset per machine so a start screen left from an earlier pass cannot satisfy or break
        // the check at the end of this one.
        AppDelegate::shared()->vc.reset();
        showStart();
        EXPECT_TRUE(tabFrameIsRoot()) << machine.toStdString();
        EXPECT_FALSE(AppDelegate::shared()->vc.lock());  // the start screen never appeared
        // Clears the window so the next machine starts from an empty root.
        show(nullptr);
    }
}

// The picture is decoded at the window's size, so the first frame neither decodes nor draws more.
TEST_F(RPStartViewControllerTest, LaunchPictureFollowsTheScreenHeight)
{
    struct Case {
        double width, height;
        const char *picture;
    };
    // Only the 480-high screen gets "480Start"; the 568, 667 and 736 heights all get the other
    // picture. Each is decoded at exactly the screen's size, for example 320x568 pixels.
    for (const Case &c : {Case{320, 480, "480Start"}, Case{320, 568, "960Statrt"},
                          Case{375, 667, "960Statrt"}, Case{414, 736, "960Statrt"}}) {
        useDevice(c.width, c.height);
        const auto start = showStart();
        const QSizeF screen(c.width, c.height);
        const platform::Image &shown = start->backgroundImageView->image();
        EXPECT_TRUE(samePicture(shown, QString::fromUtf8(c.picture), screen)) << c.height;
        EXPECT_EQ(QSizeF(shown.pixels().size()), screen);
        EXPECT_EQ(start->backgroundImageView->frame(), QRectF(0, 0, c.width, c.height));
    }
}

TEST_F(RPStartViewControllerTest, StartScreenGoneBeforeTheHoldEndsLeavesTheWindowAlone)
{
    showStart();
    const auto other = std::make_shared<platform::ViewController>();
    // The hold's timer must find its start screen gone and leave `other` as root rather than
    // swapping in the tab frame.
    show(other);  // the only reference to the start screen goes
    advance(RPStartViewController::kHoldDuration);
    EXPECT_EQ(window().rootViewController(), other);
}

// Mixes kept and deleted records: a banner with `isDeleted` as the string "0" and a null
// `newType`, a deleted tag, and a second product with no `flashPrice`. This exercises the
// filtering and the tolerance of odd field types.
Value homeReply()
{
    return *Value::fromJson(R"({
        "status": 0, "currentTime": 1700000000000,
        "bannerList": [
            {"imageUrl": "http://p/1.jpg", "type": 1, "relaId": 11, "isDeleted": 0},
            {"imageUrl": "http://p/2.jpg", "type": 2, "relaId": 12, "isDeleted": 1},
            {"imageUrl": "http://p/3.jpg", "type": 0, "relaId": 13, "isDeleted": "0", "newType": null}],
        "hotList": [
            {"tag": "连衣裙", "tagId": 5, "isDeleted": 0, "tagColor": "#f84e4e"},
            {"tag": "旧标签", "tagId": 6, "isDeleted": 1}],
        "freshProduct": [
            {"productId": 7, "title": "保温杯", "flashEndTime": 1700000090000, "flashPrice": 59.9},
            {"productId": 8, "title": "雨伞", "flashEndTime": 1700000500000}]
    })");
}

TEST_F(RPStartViewControllerTest, HomeInfoKeepsTheLiveBannersAndTagsAndTheFlashSalesTimeLeft)
{
    platform::UserDefaults::standard().set(QStringLiteral("userId"), QStringLiteral("42"));
    store.route(QStringLiteral("/home"), homeReply());
    const auto start = std::make_shared<RPStartViewController>();
    start->requestHomeInfo();
    ASSERT_TRUE(pumpUntil([&] { return !start->freshProducts.empty(); }));

    const Value sent = *store.lastRequest(QStringLiteral("/home")).json;
    // The body carries page 1, 20 items, the stored user id as text, and the device's UDID as
    // `tokenContent`.
    EXPECT_EQ(sent, *Value::fromJson(QStringLiteral(R"({"currentPage": 1, "number": 20, "userId": "42",
                                                         "tokenContent": "%1"})")
                                         .arg(MyTool::UDID())
                                         .toUtf8()));
    EXPECT_EQ(store.lastRequest(QStringLiteral("/home")).method, "POST");

    ASSERT_EQ(start->bannerContents.size(), 2u);
    // Banner 12 is dropped because `isDeleted` is 1. Banner 13 stays even though its flag is the
    // string "0", and the numeric `relaId` is kept as text.
    EXPECT_EQ(start->bannerContents[0]->bannerRelaId, "11");
    EXPECT_EQ(start->bannerContents[1]->bannerRelaId, "13");
    ASSERT_EQ(start->tagContents.size(), 1u);
    EXPECT_EQ(start->tagContents[0]->tagTitle, "连衣裙");
    ASSERT_EQ(start->freshProducts.size(), 2u);
    // The product's current time is `currentTime` in seconds: 1700000000000 / 1000 = 1700000000.
    // `tempTime` is the first product's time left: (1700000090000 − 1700000000000) / 1000 = 90.
    EXPECT_DOUBLE_EQ(start->freshProducts[0]->flashCurrentTime, 1700000000.0);
    EXPECT_DOUBLE_EQ(start->tempTime, 90.0);
    EXPECT_TRUE(visibleAlerts().empty());
}

TEST_F(RPStartViewControllerTest, HomeInfoFillsTheTagsOnlyOnce)
{
    store.route(QStringLiteral("/home"), homeReply());
    const auto start = std::make_shared<RPStartViewController>();
    start->requestHomeInfo();
    ASSERT_TRUE(pumpUntil([&] { return !start->tagContents.empty(); }));

    Value second = homeReply();
    // The second reply replaces both lists. Tags must stay from the first reply, and an empty
    // product list must leave `tempTime` untouched.
    second.insert(QStringLiteral("hotList"), *Value::fromJson(R"([{"tag": "新标签", "isDeleted": 0}])"));
    second.insert(QStringLiteral("freshProduct"), Value::Array{});
    store.route(QStringLiteral("/home"), second);
    start->requestHomeInfo();
    ASSERT_TRUE(pumpUntil([&] { return start->freshProducts.empty(); }));
    EXPECT_EQ(start->tagContents[0]->tagTitle, "连衣裙");
    EXPECT_DOUBLE_EQ(start->tempTime, 90.0);  // no first product: the time left is kept
}

TEST_F(RPStartViewControllerTest, RefusedHomeInfoShowsTheMessageAndKeepsTheLists)
{
    // A nonzero status puts `errorInfo` into a one-button alert with an empty title; the banner
    // and product lists stay as they were.
    store.route(QStringLiteral("/home"), *Value::fromJson(R"({"status": 3, "errorInfo": "首页维护中"})"));
    const auto start = std::make_shared<RPStartViewController>();
    start->requestHomeInfo();
    ASSERT_TRUE(pumpUntil([] { return !visibleAlerts().empty(); }));
    const auto alert = visibleAlerts().front();
    EXPECT_EQ(alert->title(), "");
    EXPECT_EQ(alert->message(), "首页维护中");
    EXPECT_EQ(alert->numberOfButtons(), 1);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "确认");
    EXPECT_TRUE(start->bannerContents.empty());
    EXPECT_TRUE(start->freshProducts.empty());
}

}  // namespace
