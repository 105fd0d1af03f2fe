/*
 * Exercises View's coordinate conversion through frames and scrolled bounds, hit testing, subview
 * ordering and ownership, layout and window notifications, and rendering (alpha, clipping,
 * backgrounds, borders, custom drawing) through the fixture's window and render().
 */
#include "platform/ui/View.h"

#include <QPainter>

#include <functional>

#include "platform/ui/VisualFixture.h"

using namespace platform;

namespace {

class ViewTest : public VisualFixture {};

TEST_F(ViewTest, ConvertsPointsThroughFramesAndScrolledBounds)
{
    const auto outer = addView(QRectF(10, 20, 200, 200));
    const auto scrolled = addView(QRectF(5, 5, 100, 100), Qt::transparent, outer.get());
    // A bounds origin of (0, 30) shows the content from y 30 at the top, so subviews appear 30
    // points higher.
    scrolled->setBounds(QRectF(0, 30, 100, 100));  // content scrolled up by 30
    const auto inner = addView(QRectF(1, 40, 10, 10), Qt::transparent, scrolled.get());

    // x is 10 + 5 + 1 + 2 = 18 and y is 20 + 5 − 30 + 40 + 3 = 38; the next line checks the
    // inverse.
    EXPECT_EQ(inner->convertToWindow(QPointF(2, 3)), QPointF(10 + 5 + 1 + 2, 20 + 5 - 30 + 40 + 3));
    EXPECT_EQ(inner->convertFromWindow(QPointF(18, 38)), QPointF(2, 3));
    // Inner's origin in outer is (5 + 1, 5 − 30 + 40) = (6, 15).
    EXPECT_EQ(inner->convertPoint(QPointF(0, 0), outer.get()), QPointF(6, 15));
    EXPECT_EQ(outer->convertRect(QRectF(6, 15, 4, 4), inner.get()), QRectF(0, 0, 4, 4));
}

TEST_F(ViewTest, BoundsSizeKeepsTheCentreAndCentreMovesTheFrame)
{
    const auto view = View::make(QRectF(0, 0, 100, 50));
    // The centre (50, 25) stays, so the 50 × 20 frame starts at (25, 15); the centre (100, 100)
    // then gives (75, 90).
    view->setBounds(QRectF(0, 0, 50, 20));
    EXPECT_EQ(view->frame(), QRectF(25, 15, 50, 20));
    view->setCenter(QPointF(100, 100));
    EXPECT_EQ(view->frame(), QRectF(75, 90, 50, 20));
}

TEST_F(ViewTest, HitTestingFollowsThePhonesRules)
{
    struct Case {
        const char *name;
        std::function<void(View &)> change;
        bool frontTakesTouch;
    };
    const std::vector<Case> cases = {
        {"plain", [](View &) {}, true},
        {"hidden", [](View &v) { v.setHidden(true); }, false},
        {"no interaction", [](View &v) { v.setUserInteractionEnabled(false); }, false},
        {"alpha below 0.01", [](View &v) { v.setAlpha(0.005); }, false},
        {"alpha at 0.02", [](View &v) { v.setAlpha(0.02); }, true},
        {"transparent background", [](View &v) { v.setBackgroundColor(Qt::transparent); }, true},
    };
    for (const Case &c : cases) {
        // Each case starts with two fresh views, and the front one is added last so it lies on
        // top.
        root->removeAllSubviews();
        const auto back = addView(QRectF(0, 0, 100, 100), Qt::red);
        const auto front = addView(QRectF(0, 0, 100, 100), Qt::blue);
        c.change(*front);
        EXPECT_EQ(window->hitTest(QPointF(50, 50)), c.frontTakesTouch ? front.get() : back.get()) << c.name;
    }
}

TEST_F(ViewTest, HitTestingStaysInsideEachSuperviewsBounds)
{
    const auto parent = addView(QRectF(0, 0, 100, 100));
    const auto overhang = addView(QRectF(50, 50, 100, 100), Qt::transparent, parent.get());
    EXPECT_EQ(window->hitTest(QPointF(60, 60)), overhang.get());
    // The part of a subview outside its superview takes no touches, as on the phone.
    EXPECT_EQ(window->hitTest(QPointF(120, 120)), root.get());
    // The right and bottom edges belong to the next view.
    EXPECT_EQ(window->hitTest(QPointF(100, 10)), root.get());
    // Rectangles are half-open: x 100 is beyond parent, 99.5 is inside.
    EXPECT_EQ(window->hitTest(QPointF(99.5, 10)), parent.get());
}

TEST_F(ViewTest, SubviewsMoveBetweenSuperviewsAndKeepTheirOrder)
{
    const auto a = addView(QRectF());
    const auto b = addView(QRectF());
    const auto c = View::make();
    // Inserted at index 1, between a and b.
    root->insertSubview(c, 1);
    EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<View>>{a, c, b}));
    root->bringSubviewToFront(a.get());
    root->sendSubviewToBack(b.get());
    EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<View>>{b, c, a}));

    // Adding a to b takes it out of root's subviews.
    b->addSubview(a);
    EXPECT_EQ(a->superview(), b.get());
    EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<View>>{b, c}));

    a->setTag(7);
    EXPECT_EQ(root->viewWithTag(7), a.get());
    EXPECT_EQ(root->viewWithTag(8), nullptr);

    // A view cannot go inside itself.
    a->addSubview(b);
    EXPECT_EQ(b->superview(), root.get());
}

TEST_F(ViewTest, RemovingAViewReleasesItAndASubviewOutlivesItsSuperview)
{
    std::weak_ptr<View> weak;
    {
        const auto parent = View::make();
        auto child = View::make();
        parent->addSubview(child);
        weak = child;
        // After the reset, the superview's list is the only owner, so removing the child from it
        // releases the view.
        child.reset();
        EXPECT_FALSE(weak.expired());
        parent->subviews().front()->removeFromSuperview();
    }
    EXPECT_TRUE(weak.expired());

    auto parent = View::make();
    const auto child = View::make();
    parent->addSubview(child);
    parent.reset();
    // The superview link does not own its superview, so releasing parent leaves the child with a
    // null superview.
    EXPECT_EQ(child->superview(), nullptr);
}

class LayoutCounter : public View {
public:
    using View::View;
    void layoutSubviews() override { ++layouts; }
    // Records the window on each move, including a null one when the view leaves.
    void didMoveToWindow() override { windows.push_back(window()); }
    int layouts = 0;
    std::vector<Window *> windows;
};

TEST_F(ViewTest, LayoutRunsOnceAfterASizeChangeButNotAfterAMove)
{
    const auto view = makeView<LayoutCounter>(QRectF(0, 0, 10, 10));
    root->addSubview(view);
    window->layoutIfNeeded();
    // The second pass finds nothing to lay out, so the count stays at 1.
    window->layoutIfNeeded();
    EXPECT_EQ(view->layouts, 1);
    // A move with the same size does not ask for layout; the width change that follows does.
    view->setFrame(QRectF(5, 5, 10, 10));
    window->layoutIfNeeded();
    EXPECT_EQ(view->layouts, 1);
    view->setFrame(QRectF(5, 5, 20, 10));
    window->layoutIfNeeded();
    EXPECT_EQ(view->layouts, 2);
}

TEST_F(ViewTest, ASubtreeLearnsWhenItEntersAndLeavesTheWindow)
{
    const auto holder = View::make();
    const auto deep = makeView<LayoutCounter>();
    holder->addSubview(deep);
    root->addSubview(holder);
    holder->removeFromSuperview();
    // The nested view hears of the window when holder joins root and hears null when holder
    // leaves.
    EXPECT_EQ(deep->windows, (std::vector<Window *>{window.get(), nullptr}));
}

// Drawing --------------------------------------------------------------------------------------

TEST_F(ViewTest, AlphaMultipliesDownTheTree)
{
    const auto parent = addView(QRectF(0, 0, 100, 100));
    parent->setAlpha(0.5);
    const auto child = addView(QRectF(0, 0, 50, 50), Qt::red, parent.get());
    child->setAlpha(0.5);
    const auto hidden = addView(QRectF(50, 0, 50, 50), Qt::blue, parent.get());
    hidden->setHidden(true);

    const QImage image = render();
    // Two halves make a quarter alpha: 255 − 0.25 × 255 ≈ 191 for green and blue.
    EXPECT_TRUE(colorNear(image.pixelColor(25, 25), QColor(255, 191, 191)));  // red at a quarter over white
    // The hidden blue view draws nothing, so the parent's white shows.
    EXPECT_TRUE(colorNear(image.pixelColor(75, 25), Qt::white));
}

TEST_F(ViewTest, ClippingCutsSubviewsToTheRoundedBounds)
{
    const auto clipped = addView(QRectF(10, 10, 100, 100));
    clipped->setClipsToBounds(true);
    clipped->setCornerRadius(30);
    addView(QRectF(-10, -10, 200, 200), Qt::green, clipped.get());
    const auto loose = addView(QRectF(150, 10, 50, 50));
    addView(QRectF(0, 0, 100, 20), Qt::blue, loose.get());

    const QImage image = render();
    EXPECT_TRUE(colorNear(image.pixelColor(60, 60), Qt::green));
    // (12, 12) is 2 points inside the clipped view's corner, outside the 30-point rounding.
    EXPECT_TRUE(colorNear(image.pixelColor(12, 12), Qt::white));   // rounded corner
    EXPECT_TRUE(colorNear(image.pixelColor(115, 60), Qt::white));  // beyond the right edge
    // Loose does not clip, so its blue child reaches x 250, past loose's right edge at 200.
    EXPECT_TRUE(colorNear(image.pixelColor(230, 15), Qt::blue));   // no clipping: overflow shows
}

// A background hidden under a subview's is not painted; one that shows anywhere still is.
TEST_F(ViewTest, ABackgroundShowsWhereverItsSubviewsDoNotHideIt)
{
    struct Case {
        const char *name;
        std::function<void(View &)> shape;  // of a blue subview over all of a red view
        QPoint probe;
        QColor seen;
    };
    // Half blue over red gives (128, 0, 127); the rounding leaves the corner pixel (1, 1)
    // uncovered; a 90-high cover leaves rows 90–99 red; scrolling the background by 20 lifts the
    // cover so rows 80–99 show red.
    const Case cases[] = {
        {"opaque over all", [](View &) {}, {50, 50}, Qt::blue},
        {"translucent", [](View &cover) { cover.setAlpha(0.5); }, {50, 50}, QColor(128, 0, 127)},
        {"hidden", [](View &cover) { cover.setHidden(true); }, {50, 50}, Qt::red},
        {"rounded", [](View &cover) { cover.setCornerRadius(30); }, {1, 1}, Qt::red},
        {"smaller", [](View &cover) { cover.setFrame(QRectF(0, 0, 100, 90)); }, {50, 95}, Qt::red},
        {"scrolled",
         [](View &cover) { cover.superview()->setBounds(QRectF(0, 20, 100, 100)); },
         {50, 90},
         Qt::red},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto background = addView(QRectF(0, 0, 100, 100), Qt::red);
        const auto cover = addView(QRectF(0, 0, 100, 100), Qt::blue, background.get());
        c.shape(*cover);
        EXPECT_TRUE(colorNear(render().pixelColor(c.probe), c.seen));
        // Removed so the next case starts on the plain white root.
        background->removeFromSuperview();
    }
}

// A tall dimmed background (as under a sheet) is one even tint from its top to its bottom, wherever its
// edges fall between pixel rows.
TEST_F(ViewTest, ATallTranslucentBackgroundIsOneEvenTint)
{
    // Fractional edges at 10.4 and 410.7; alpha 77 of 255 is about 30 %, so white becomes about
    // 255 × 0.7 ≈ 178.
    addView(QRectF(10, 10.4, 50, 400.3), QColor(0, 0, 0, 77));
    const QImage image = render();
    const QColor tint = image.pixelColor(30, 12);
    EXPECT_TRUE(colorNear(tint, QColor(178, 178, 178)));  // 30 % black over white
    // Every row from 12 to 409 must match the first exactly; ASSERT stops at the first row that
    // differs.
    for (int y = 12; y < 410; ++y) ASSERT_EQ(image.pixelColor(30, y), tint) << "row " << y;
}

TEST_F(ViewTest, TheBorderLiesOverTheSubviews)
{
    const auto framed = addView(QRectF(10, 10, 100, 100), Qt::white);
    framed->setBorderWidth(4);
    framed->setBorderColor(Qt::black);
    addView(QRectF(0, 0, 100, 100), Qt::red, framed.get());

    const QImage image = render();
    // x 12 is 2 points into the 4-point border, which is drawn over the red child; x 20 is past
    // the border.
    EXPECT_TRUE(colorNear(image.pixelColor(12, 60), Qt::black));
    EXPECT_TRUE(colorNear(image.pixelColor(20, 60), Qt::red));
}

class DrawingView : public View {
public:
    using View::View;
    // Draws a 10 × 10 square at the bounds origin (0, 0), so the view's bounds decide where it
    // shows.
    void draw(QPainter &painter) const override { painter.fillRect(QRectF(0, 0, 10, 10), Qt::blue); }
};

TEST_F(ViewTest, ContentIsDrawnInScrolledBoundsCoordinates)
{
    const auto view = makeView<DrawingView>(QRectF(20, 20, 50, 50));
    // The bounds origin (5, 5) puts content (5, 5) at the frame's corner (20, 20): the square
    // covers window x 15–25, and the part before 20 is clipped.
    view->setBounds(QRectF(5, 5, 50, 50));
    view->setClipsToBounds(true);
    root->addSubview(view);
    const QImage image = render();
    EXPECT_TRUE(colorNear(image.pixelColor(17, 17), Qt::white));  // scrolled out above the clipped view
    EXPECT_TRUE(colorNear(image.pixelColor(22, 22), Qt::blue));
    EXPECT_TRUE(colorNear(image.pixelColor(27, 27), Qt::white));  // content ends at 10 - 5
}

}  // namespace
