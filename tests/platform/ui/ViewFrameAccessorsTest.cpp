/*
 * Checks View's shorthand frame getters and setters against a 10, 20, 100 × 50 frame, and that
 * each setter changes only its own part of the frame by going through the virtual setFrame, so
 * subclasses that override it see the change.
 */
#include <gtest/gtest.h>

#include "platform/ui/View.h"

namespace {

TEST(ViewFrameAccessorsTest, GettersReadTheFrame)
{
    const auto view = platform::View::make(QRectF(10, 20, 100, 50));
    EXPECT_EQ(view->left(), 10);
    EXPECT_EQ(view->top(), 20);
    // right is left plus width, 10 + 100; bottom is 20 + 50.
    EXPECT_EQ(view->right(), 110);
    EXPECT_EQ(view->bottom(), 70);
    EXPECT_EQ(view->width(), 100);
    EXPECT_EQ(view->height(), 50);
    EXPECT_EQ(view->origin(), QPointF(10, 20));
    EXPECT_EQ(view->size(), QSizeF(100, 50));
}

struct SetterCase {
    const char *name;
    std::function<void(platform::View &)> set;
    QRectF expected;
};

TEST(ViewFrameAccessorsTest, EachSetterReplacesOnlyItsPart)
{
    // setRight and setBottom keep the size and move the origin: 300 − 100 = 200 and 60 − 50 = 10.
    const std::vector<SetterCase> cases = {
        {"left", [](platform::View &v) { v.setLeft(5); }, QRectF(5, 20, 100, 50)},
        {"top", [](platform::View &v) { v.setTop(7.5); }, QRectF(10, 7.5, 100, 50)},
        {"right", [](platform::View &v) { v.setRight(300); }, QRectF(200, 20, 100, 50)},
        {"bottom", [](platform::View &v) { v.setBottom(60); }, QRectF(10, 10, 100, 50)},
        {"width", [](platform::View &v) { v.setWidth(0.5); }, QRectF(10, 20, 0.5, 50)},
        {"height", [](platform::View &v) { v.setHeight(64); }, QRectF(10, 20, 100, 64)},
        {"origin", [](platform::View &v) { v.setOrigin(QPointF(-1, 2)); }, QRectF(-1, 2, 100, 50)},
        {"size", [](platform::View &v) { v.setSize(QSizeF(3, 4)); }, QRectF(10, 20, 3, 4)},
    };
    for (const SetterCase &c : cases) {
        // A fresh view for each case, so no setter's change carries over to the next case.
        const auto view = platform::View::make(QRectF(10, 20, 100, 50));
        c.set(*view);
        EXPECT_EQ(view->frame(), c.expected) << c.name;
    }
}

// Subclasses that react to frame changes (a scroll view, a label) see the setters as frame changes.
TEST(ViewFrameAccessorsTest, SettersGoThroughSetFrame)
{
    struct FrameCounter : platform::View {
        using View::View;
        // Counts every frame change before passing it on, so the test sees whether the shorthand
        // setters call setFrame.
        void setFrame(const QRectF &frame) override
        {
            ++changes;
            View::setFrame(frame);
        }
        int changes = 0;
    };
    FrameCounter view(QRectF(0, 0, 10, 10));
    view.setRight(40);
    view.setHeight(20);
    EXPECT_EQ(view.changes, 2);
    // setRight(40) with width 10 moves left to 30; setHeight keeps the origin.
    EXPECT_EQ(view.frame(), QRectF(30, 0, 10, 20));
}

}  // namespace
