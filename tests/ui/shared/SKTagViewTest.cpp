/*
 * Tests the tag cloud SKTagView, its SKTagButton buttons, the table row RPShopTagTableViewCell
 * that hosts a cloud, and the simpler RPTagView. The fixture switches to a fixed text measurer and
 * sets padding, spacing between tags and space between lines, so every size is exact and frames
 * can be compared as numbers. Layout is checked through intrinsicContentSize, and through button
 * frames after setFrame and layoutIfNeeded; taps are checked through the default notification
 * center and through SceneOpener pushing a results screen onto a navigation stack.
 */
#include "ui/shared/SKTagView.h"

#include <gtest/gtest.h>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "platform/text/TextMeasurer.h"

#include "ui/shared/RPShopTagTableViewCell.h"
#include "ui/shared/RPTagView.h"
#include "ui/shared/SKTagButton.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/HotShopListScene.h"

#include "support/ScreenTestBase.h"

namespace {

// Stands for the search results screen: takes the keyword it is opened with.
class Results : public platform::ViewController, public SceneInputs<HotShopListScene> {
public:
    // Keeps placeholderStr so the test can see which title the tap handed over.
    void takeInputs(const HotShopListScene &inputs) override { keyword = inputs.placeholderStr; }
    QString keyword;
};

// With the fixed measurer a tag of six 10-point characters and 9 points of padding above and below
// is 60 × 30.
SKTag sixtyByThirty(const QString &text)
{
    // leftJustified pads to six characters with U+4E00, so every tag is 6 × 10 = 60 wide; a longer
    // text would not be cut.
    SKTag tag(text.leftJustified(6, QChar(0x4e00)));
    tag.fontSize = 10;
    tag.padding = platform::EdgeInsets{9, 0, 9, 0};
    return tag;
}

class TagCloudTest : public ScreenTestBase {
protected:
    void SetUp() override
    {
        ScreenTestBase::SetUp();
        useFixedTextMeasurer();
        // 12 points of padding all round, 10 between tags on a line (insets) and 10 between lines.
        cloud->padding = platform::EdgeInsets{12, 12, 12, 12};
        cloud->insets = 10;
        cloud->lineSpace = 10;
    }

    void fill(int count)
    {
        cloud->removeAllTags();
        for (int i = 0; i < count; ++i) cloud->addTag(sixtyByThirty(QString::number(i)));
    }

    std::vector<QRectF> frames() const
    {
        std::vector<QRectF> placed;
        for (const auto &button : cloud->subviews()) placed.push_back(button->frame());
        return placed;
    }

    std::shared_ptr<SKTagView> cloud = platform::makeView<SKTagView>();
};

TEST_F(TagCloudTest, WrapsWithinThePreferredWidthAndReportsTheSizeItNeeds)
{
    fill(3);
    cloud->setPreferredMaxLayoutWidth(160);
    // At width 160 two tags end at 12 + 60 + 10 + 60 = 142, and a third would end at 212, past 160
    // − 12; so the size is 154 × (12 + 30 + 10 + 30 + 12) = 94.
    EXPECT_EQ(cloud->intrinsicContentSize(), QSizeF(154, 94));

    cloud->setFrame(QRectF(0, 0, 160, 94));
    cloud->layoutIfNeeded();
    EXPECT_EQ(frames(), (std::vector<QRectF>{{12, 12, 60, 30}, {82, 12, 60, 30}, {12, 52, 60, 30}}));
    EXPECT_TRUE(cloud->didSetup());

    cloud->setPreferredMaxLayoutWidth(0);
    // One line of three tags is 12 + 3 × 60 + 2 × 10 + 12 = 224 wide and 12 + 30 + 12 = 54 high.
    EXPECT_EQ(cloud->intrinsicContentSize(), QSizeF(224, 54)) << "no width: one line";
    cloud->singleLine = true;
    // singleLine keeps all three on one line although the frame is only 100 wide, so the third tag
    // starts at 152, outside the frame.
    cloud->setFrame(QRectF(0, 0, 100, 54));
    cloud->layoutIfNeeded();
    EXPECT_EQ(frames(), (std::vector<QRectF>{{12, 12, 60, 30}, {82, 12, 60, 30}, {152, 12, 60, 30}}));
}

// A tag is as wide as its title and padding measure, fraction and all: a line of tags does not drift
// by a rounded point per tag.
TEST_F(TagCloudTest, TagsKeepTheFractionOfTheirMeasuredSize)
{
    cloud->removeAllTags();
    for (int i = 0; i < 3; ++i) {
        SKTag tag = sixtyByThirty(QString::number(i));
        tag.padding = platform::EdgeInsets{9, 0.25, 9.25, 0.25};  // 60.5 × 30.25
        cloud->addTag(tag);
    }
    // 12 + 181.5 + 20 + 12 = 225.5 wide and 54.25 high; the x positions 12, 82.5 and 153 keep the
    // halves.
    EXPECT_EQ(cloud->intrinsicContentSize(), QSizeF(12 + 3 * 60.5 + 2 * 10 + 12, 12 + 30.25 + 12));
    cloud->setFrame(QRectF(0, 0, 300, 60));
    cloud->layoutIfNeeded();
    EXPECT_EQ(frames(),
              (std::vector<QRectF>{{12, 12, 60.5, 30.25}, {82.5, 12, 60.5, 30.25}, {153, 12, 60.5, 30.25}}));
}

TEST_F(TagCloudTest, TakesItsOwnWidthAtLayoutUnlessOnOneLineAndCutsATagTooWideForIt)
{
    cloud->addTag(sixtyByThirty("一"));
    SKTag wide = sixtyByThirty("宽");
    wide.text = QString(20, QChar(0x5bbd));  // 200 wide
    cloud->addTag(wide);
    cloud->setPreferredMaxLayoutWidth(500);
    cloud->setFrame(QRectF(0, 0, 160, 100));
    cloud->layoutIfNeeded();
    // Layout replaces the preferred width 500 with the frame's 160.
    EXPECT_EQ(cloud->preferredMaxLayoutWidth(), 160);
    EXPECT_EQ(frames()[0], QRectF(12, 12, 60, 30)) << "the first tag always sits at the padding";
    // The 200-wide tag is cut to 160 − 12 − 12 = 136.
    EXPECT_EQ(frames()[1], QRectF(12, 52, 136, 30)) << "its own line, cut at the right padding";
}

TEST_F(TagCloudTest, NoTagsNeedNoRoomAndButtonsAreNumberedFromOneInTheOrderAdded)
{
    EXPECT_EQ(cloud->intrinsicContentSize(), QSizeF(0, 0));
    cloud->setFrame(QRectF(0, 0, 160, 50));
    cloud->layoutIfNeeded();
    // Without tags, layout adds no constraints and leaves didSetup false.
    EXPECT_TRUE(cloud->tagsContraints().empty());
    EXPECT_FALSE(cloud->didSetup());

    fill(3);
    // btn is the button added last; addTag numbers buttons 1, 2, 3 in order.
    EXPECT_EQ(cloud->btn, cloud->subviews().back());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cloud->subviews()[size_t(i)]->tag(), i + 1);
    const auto last = cloud->btn;
    cloud->insertTag(SKTag(QStringLiteral("插")), 0);
    EXPECT_EQ(cloud->tags().front().text, "插");
    EXPECT_EQ(cloud->subviews().front()->tag(), 0) << "an inserted button keeps no number";
    EXPECT_EQ(cloud->btn, last);
    // An index past the end appends; that button becomes btn and gets 5, the count of buttons
    // after the insert.
    cloud->insertTag(SKTag(QStringLiteral("末")), 99);
    EXPECT_EQ(cloud->btn->tag(), 5);

    // fill removes every tag first, so numbering starts again at 1.
    fill(2);
    EXPECT_EQ(cloud->subviews().size(), 2u);
    EXPECT_EQ(cloud->subviews()[0]->tag(), 1);
}

TEST_F(TagCloudTest, ATagButtonTakesItsLookFromItsTag)
{
    SKTag tag(QStringLiteral("正品保障"));
    tag.textColor = QColor("#555555");
    tag.bgColor = QColor("#fef9cf");
    tag.padding = platform::EdgeInsets{8, 10, 8, 10};
    tag.cornerRadius = 5;
    tag.fontSize = 14;
    // enable false turns off user interaction on the button.
    tag.enable = false;
    auto plain = SKTagButton::buttonWithTag(tag);
    EXPECT_EQ(plain->currentTitle(), "正品保障");
    EXPECT_EQ(plain->currentTitleColor(), QColor("#555555"));
    EXPECT_EQ(plain->titleFont(), platform::Font::system(14));
    EXPECT_EQ(plain->backgroundColor(), QColor("#fef9cf"));
    EXPECT_EQ(plain->contentEdgeInsets(), tag.padding);
    EXPECT_EQ(plain->borderWidth(), 0) << "no border width given: none set";
    EXPECT_FALSE(plain->isUserInteractionEnabled());
    EXPECT_TRUE(plain->clipsToBounds());

    tag.borderColor = QColor("#e6d79e");
    tag.borderWidth = 1;
    // A font set on the tag takes the place of fontSize.
    tag.font = platform::Font::boldSystem(12);
    const auto bordered = SKTagButton::buttonWithTag(tag);
    EXPECT_EQ(bordered->borderColor(), QColor("#e6d79e"));
    EXPECT_EQ(bordered->borderWidth(), 1);
    EXPECT_EQ(bordered->titleFont(), platform::Font::boldSystem(12));
}

TEST_F(TagCloudTest, ATapPostsTheTitleOrOpensTheResultsForIt)
{
    QStringList posted;
    // The observer lives as long as owner.
    auto owner = std::make_shared<int>();
    platform::NotificationCenter::defaultCenter().addObserver(
        owner, QStringLiteral("receiveTagName"),
        [&posted](const platform::Notification &note) { posted.append(note.object.text()); });
    cloud->addTag(SKTag(QStringLiteral("连衣裙")));
    // Without pushSwitch a tap posts "receiveTagName" with the button, whose text is the title.
    cloud->btn->sendActions();
    EXPECT_EQ(posted, QStringList{"连衣裙"});

    SceneOpener::registerScreen<HotShopListScene, Results>();
    auto screen = std::make_shared<platform::ViewController>();
    auto navigation = showInNavigation<platform::NavigationController>(screen);
    cloud->pushSwitch = true;
    cloud->btn->sendActions();
    // With pushSwitch but no baseVC the tap opens nothing.
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "no screen to push on: nothing";
    cloud->baseVC = screen;
    cloud->btn->sendActions();
    // advance(0.4) lets the push finish before the top screen is read.
    advance(0.4);
    const auto results = std::dynamic_pointer_cast<Results>(navigation->topViewController());
    ASSERT_TRUE(results);
    EXPECT_EQ(results->keyword, "连衣裙");
    // Still one post: when a tap opens the results it does not post.
    EXPECT_EQ(posted.size(), 1);
}

TEST_F(TagCloudTest, TheTagRowIsAsHighAsItsCloud)
{
    RPShopTagTableViewCell row(QRectF(0, 0, 160, 44));
    row.tagView()->padding = cloud->padding;
    row.tagView()->insets = 10;
    row.tagView()->lineSpace = 10;
    row.tagView()->setPreferredMaxLayoutWidth(160);
    for (int i = 0; i < 3; ++i) row.tagView()->addTag(sixtyByThirty(QString::number(i)));
    // The row fits the same 94 the cloud needs at width 160.
    EXPECT_EQ(row.fittingHeight(), 94);
    EXPECT_EQ(row.selectionStyle(), platform::TableViewCell::SelectionStyle::None);
}

TEST_F(TagCloudTest, TheSimpleTagViewPlacesButtonsByFrameAndReportsItsHeight)
{
    const QString text = QStringLiteral("七个字的标签名");
    const QSizeF measured =
        platform::TextMeasurer::shared().boundingSize(text, platform::Font::system(14), QSizeF(320, 1500));
    // RPTagView sizes each button from the measured text plus 20 in width and 10 in height, with 5
    // between buttons and between lines.
    const double w = measured.width() + 20;
    const double h = measured.height() + 10;
    auto tags = platform::makeView<RPTagView>(QRectF(0, 0, 320, 0));
    tags->setTags({text, text, text});
    ASSERT_EQ(tags->subviews().size(), 3u);
    EXPECT_EQ(tags->subviews()[0]->frame(), QRectF(0, 0, w, h));
    EXPECT_EQ(tags->subviews()[1]->frame(), QRectF(w + 5, 0, w, h));
    EXPECT_EQ(tags->subviews()[2]->frame(), QRectF(0, h + 5, w, h)) << "no room left on the first line";
    // The fitted height is two lines plus 5 between them plus 1; tagBtn is the last button placed.
    EXPECT_EQ(tags->fittedSize(), QSizeF(320, h + h + 5 + 1));
    EXPECT_EQ(tags->tagBtn(), tags->subviews()[2]);

    tags->setTags({});
    EXPECT_TRUE(tags->subviews().empty());
    // With no tags the fitted height is still 1.
    EXPECT_EQ(tags->fittedSize(), QSizeF(320, 1));
}

}  // namespace
