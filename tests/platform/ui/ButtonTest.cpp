/*
 * Checks Button on VisualFixture. A title or colour chosen per control state falls back to the
 * normal state's value. Actions fire from taps and touches, and hit testing respects covering
 * views and disabled buttons. Image and title are sized and placed from content, image and title
 * insets and the alignment, long titles are cut, and drawing happens in the highlighted and normal
 * states. The fixture's button() helper makes a Button with a 10-point system font, adds an action
 * that counts into presses and puts it in the root view. The measures below rely on that font:
 * "abcd" comes to 40 × 12, so each character is 10 points wide.
 */
#include "platform/ui/Button.h"

#include <QPainter>

#include "platform/ui/VisualFixture.h"

using namespace platform;

namespace {

// Fills an image of the given size with one colour, so a test can find where it was drawn by
// reading pixel colours.
Image solid(const QColor &color, int width, int height)
{
    QImage pixels(width, height, QImage::Format_ARGB32_Premultiplied);
    pixels.fill(color);
    return Image(pixels);
}

class ButtonTest : public VisualFixture {
protected:
    std::shared_ptr<Button> button(const QRectF &frame = QRectF(10, 10, 100, 40))
    {
        auto made = makeView<Button>(frame);
        made->setTitleFont(Font::system(10));
        made->addAction([this](Button &) { ++presses; });
        root->addSubview(made);
        return made;
    }
    int presses = 0;
};

TEST_F(ButtonTest, StateValuesFallBackToNormal)
{
    Button b;
    b.setTitle("normal");
    b.setTitle("selected", ControlState::Selected);
    b.setTitle("disabled", ControlState::Disabled);
    b.setTitleColor(Qt::red);
    b.setTitleColor(Qt::green, ControlState::Highlighted);
    struct Case {
        bool selected, highlighted, enabled;
        const char *title;
        QColor color;
    };
    // A selected title wins over the normal one whether or not the button is highlighted, and the
    // disabled title wins over both. Colour has only normal and highlighted values, so a disabled
    // button falls back to red.
    const std::vector<Case> cases = {
        {false, false, true, "normal", Qt::red},    {true, false, true, "selected", Qt::red},
        {false, true, true, "normal", Qt::green},   {true, true, true, "selected", Qt::green},
        {false, false, false, "disabled", Qt::red}, {true, false, false, "disabled", Qt::red},
    };
    for (const Case &c : cases) {
        b.setEnabled(c.enabled);
        b.setSelected(c.selected);
        b.setHighlighted(c.highlighted);
        EXPECT_EQ(b.currentTitle(), c.title) << c.selected << c.highlighted << c.enabled;
        EXPECT_EQ(b.currentTitleColor(), c.color) << c.selected << c.highlighted << c.enabled;
    }
    // A button with no title colour set reports white.
    EXPECT_EQ(Button().currentTitleColor(), QColor(Qt::white));
}

TEST_F(ButtonTest, ATapInsideSendsEveryActionOfALiveOwnerInOrder)
{
    const auto b = button();
    std::vector<int> order;
    auto owner = std::make_shared<int>(0);
    // The owner-bound action runs only while its owner lives. The tag is read when the tap
    // arrives, not when the action is added, so it reads 2. The first tap gives 1 then 2, and the
    // second tap, after the owner is gone, gives only 2.
    b->addAction(owner, [&order](Button &) { order.push_back(1); });
    b->addAction([&order](Button &sender) { order.push_back(sender.tag()); });
    b->setTag(2);
    window->tap(b.get());
    owner.reset();
    window->tap(b.get());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
    // The helper's counting action fires on both taps, whether or not the owner lives.
    EXPECT_EQ(presses, 2);
}

TEST_F(ButtonTest, HighlightsWhilePressedAndFiresOnlyWhenLiftedInside)
{
    const auto b = button();
    // (20, 20) lies in the frame 10..110 × 10..50, so pressing there highlights the button.
    window->touchDown(QPointF(20, 20));
    EXPECT_TRUE(b->isHighlighted());
    // Moving outside drops the highlight, and lifting out there sends nothing.
    window->touchMove(QPointF(200, 200));
    EXPECT_FALSE(b->isHighlighted());
    window->touchUp(QPointF(200, 200));
    EXPECT_EQ(presses, 0);
    // Both ends and the steps of the drag stay inside the frame, so lifting at (90, 40) presses
    // once.
    window->drag(QPointF(20, 20), QPointF(90, 40), 3);  // wandering but staying inside still counts
    EXPECT_EQ(presses, 1);
}

TEST_F(ButtonTest, ACoveredButtonGetsNoTap)
{
    const auto b = button();
    // A translucent view added over the button takes the hit, so tap() returns false.
    addView(QRectF(0, 0, 320, 100), QColor(0, 0, 0, 80));
    EXPECT_FALSE(window->tap(b.get()));
    EXPECT_EQ(presses, 0);
}

TEST_F(ButtonTest, ADisabledButtonPassesTheTouchToItsSuperview)
{
    const auto holder = makeView<TouchRecorder>(QRectF(0, 0, 320, 200));
    root->addSubview(holder);
    const auto b = makeView<Button>(QRectF(10, 10, 100, 40));
    b->addAction([this](Button &) { ++presses; });
    holder->addSubview(b);
    // While the button is disabled, the touch goes to the holder, which records an ordinary began
    // and ended.
    b->setEnabled(false);
    window->tap(b.get());
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(holder->events, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(ButtonTest, ContentInsideTheButtonStillLetsItTakeTheTouch)
{
    const auto b = button();
    // A label takes no touches; a plain view does, and hands them on to the button.
    auto caption = View::make(QRectF(0, 0, 100, 20));
    caption->setUserInteractionEnabled(false);
    b->addSubview(caption);
    b->addSubview(View::make(QRectF(0, 20, 100, 20)));
    // Window points shift by the button's origin (10, 10). (50, 15) lands at (40, 5) on the
    // non-interactive caption, so the button itself is hit. (50, 45) lands at (40, 35) in the
    // plain subview, which passes the touch on.
    window->touch(QPointF(50, 15));
    window->touch(QPointF(50, 45));
    EXPECT_EQ(presses, 2);
}

TEST_F(ButtonTest, NaturalSizeIsImageAndTitleWithTheContentInsets)
{
    Button b;
    b.setTitleFont(Font::system(10));
    b.setTitle("abcd");
    b.setImage(solid(Qt::red, 20, 30));
    b.setContentEdgeInsets(EdgeInsets{2, 5, 3, 7});
    b.sizeToFit();
    // Width: image 20 + title 40 + left 5 + right 7 = 72. Height: the taller image's 30 + top 2 +
    // bottom 3 = 35, so the insets read top, left, bottom, right.
    EXPECT_EQ(b.frame().size(), QSizeF(20 + 40 + 12, 30 + 5));
}

TEST_F(ButtonTest, PlacesImageAndTitleByAlignmentAndInsets)
{
    Button b(QRectF(0, 0, 200, 50));
    b.setTitleFont(Font::system(10));  // "abcd": 40 × 12
    b.setTitle("abcd");
    b.setImage(solid(Qt::red, 20, 20));
    const QRectF content = b.contentRect(b.bounds());
    // Centred: image and title together are 60 wide, so they start at (200 − 60) / 2 = 70. The
    // 20-high image sits at (50 − 20) / 2 = 15 and the 12-high title at 19.
    EXPECT_EQ(b.imageRect(content), QRectF(70, 15, 20, 20));
    EXPECT_EQ(b.titleRect(content), QRectF(90, 19, 40, 12));

    // Centred content moves by half the difference of opposite insets.
    b.setImageEdgeInsets(EdgeInsets{-10, 0, 0, -40});
    b.setTitleEdgeInsets(EdgeInsets{0, -20, -30, 0});
    // Image: (left 0 − right −40) / 2 = +20 gives x 90, and (top −10 − bottom 0) / 2 = −5 gives y
    // 10. Title: (−20 − 0) / 2 = −10 gives x 80, and (0 − −30) / 2 = +15 gives y 34.
    EXPECT_EQ(b.imageRect(content), QRectF(90, 10, 20, 20));
    EXPECT_EQ(b.titleRect(content), QRectF(80, 34, 40, 12));

    b.setContentHorizontalAlignment(HorizontalAlignment::Left);
    b.setImageEdgeInsets(EdgeInsets{0, 10, 0, 0});
    b.setTitleEdgeInsets(EdgeInsets{});
    // With left alignment the image's left inset moves it by the full 10. The title starts 20 in,
    // the image's width, since the image inset moves only the image.
    EXPECT_EQ(b.imageRect(content), QRectF(10, 15, 20, 20));
    EXPECT_EQ(b.titleRect(content), QRectF(20, 19, 40, 12));
}

TEST_F(ButtonTest, ATitleTooLongForItsRoomEndsInTheEllipsis)
{
    Button b(QRectF(0, 0, 60, 20));
    b.setTitleFont(Font::system(10));
    b.setTitle("abcdefghij");
    // The 100-wide title is clipped to the 60 points of room. Laid out on one line at 60, it ends
    // in the ellipsis after five characters.
    EXPECT_EQ(b.titleRect(b.contentRect(b.bounds())).width(), 60);
    EXPECT_EQ(TextMeasurer::shared().layout(b.currentTitle(), b.titleFont(), 60, 1).lines[0].text, "abcde…");
}

// A subclass that stacks the image over the title, as a tab button does.
class StackedButton : public Button {
public:
    using Button::Button;
    // The drawing code uses this override: the white image shows at (10, 10) in the top-left 20 ×
    // 20 of the content.
    QRectF imageRect(const QRectF &content) const override
    {
        return QRectF(content.left(), content.top(), 20, 20);
    }
};

TEST_F(ButtonTest, DrawsBackgroundAndImageWhereTheLayoutSaysDarkenedWhilePressed)
{
    const auto b = makeView<StackedButton>(QRectF(0, 0, 100, 50));
    // The 4 × 4 background is stretched over the whole button, so (60, 40), away from the image,
    // reads blue.
    b->setBackgroundImage(solid(Qt::blue, 4, 4));
    b->setImage(solid(Qt::white, 20, 20));
    root->addSubview(b);

    QImage image = render();
    EXPECT_TRUE(colorNear(image.pixelColor(10, 10), Qt::white));
    EXPECT_TRUE(colorNear(image.pixelColor(60, 40), Qt::blue));

    b->setHighlighted(true);
    image = render();
    // While highlighted, the white image is drawn darker. Turning the adjustment off draws it
    // white again even though the button stays highlighted.
    EXPECT_LT(image.pixelColor(10, 10).lightness(), 220);
    b->setAdjustsImageWhenHighlighted(false);
    image = render();
    EXPECT_TRUE(colorNear(image.pixelColor(10, 10), Qt::white));
}

}  // namespace

namespace {

TEST_F(ButtonTest, FitsItsTitleAndImageWithTheInsetsAndNothingForAMissingImage)
{
    Button titled;
    titled.setTitleFont(Font::system(10));
    titled.setTitle("abcdef");
    titled.setContentEdgeInsets(EdgeInsets{9, 4, 9, 6});
    // "abcdef" is 60 × 12. Left 4 + right 6 add 10, and top 9 + bottom 9 add 18.
    EXPECT_EQ(titled.sizeThatFits(QSizeF()), QSizeF(60 + 10, 12 + 18));
    titled.setImage(solid(Qt::red, 20, 40));
    // The image adds its 20 of width beside the title, and its 40 of height replaces the title's
    // 12.
    EXPECT_EQ(titled.sizeThatFits(QSizeF()), QSizeF(20 + 60 + 10, 40 + 18));
}

}  // namespace
