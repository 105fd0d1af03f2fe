/*
 * Drives a shown window through real Qt mouse and key events on its host widget. It checks that a
 * text input inside a form with a background tap recogniser takes the click, becomes first
 * responder, gets a focused editor widget over its frame and receives typed keys. A click
 * elsewhere must reach the form's recogniser and end editing. SetUp builds the form and its
 * recogniser before showing the window and waits for exposure, so each test starts with a
 * clickable host; TearDown hides the window before the fixture destroys it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

#include "platform/ui/EditableTextView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/VisualFixture.h"
#include "platform/ui/Window.h"

#include "support/PaintingWatch.h"
#include "support/Pump.h"

using namespace platform;

namespace {

// Text inputs in a shown window, used as a person does: Qt's own mouse and key events on the window's
// host widget.
class TextInputClickTest : public VisualFixture {
protected:
    void SetUp() override
    {
        VisualFixture::SetUp();
        // A form whose background tap closes the keyboard, as the login screen's does.
        form = addView(QRectF(0, 0, 320, 480), Qt::white);
        auto tap = TapGestureRecognizer::make();
        // The action counts each tap and ends editing in the form, so a test can tell whose click
        // it was and see the input resign.
        tap->addAction([this](GestureRecognizer &) {
            ++formTaps;
            Keyboard::shared().endEditing(form.get());
        });
        form->addGestureRecognizer(tap);
        window->show();
        // Clicks sent before the host is exposed may not land, so SetUp stops here rather than
        // letting the test fail later for an unrelated reason.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host()));
    }

    void TearDown() override
    {
        window->hide();
        VisualFixture::TearDown();
    }

    QWidget *host() const { return window->hostWidget(); }
    // QTest takes integer points, so the point is rounded: the text field's centre (20 + 140, 100
    // + 15) is (160, 115).
    void click(const QPointF &point) { QTest::mouseClick(host(), Qt::LeftButton, {}, point.toPoint()); }

    std::shared_ptr<View> form;
    int formTaps = 0;
};

TEST_F(TextInputClickTest, AClickOnAnInputUnderATapRecogniserBeginsEditingAndTheKeysReachIt)
{
    const struct {
        const char *name;
        std::function<std::shared_ptr<TextInput>()> make;
    } inputs[] = {
        {"text field", [] { return makeView<TextField>(QRectF(20, 100, 280, 30)); }},
        {"editable text view", [] { return makeView<EditableTextView>(QRectF(20, 100, 280, 90)); }},
    };
    for (const auto &row : inputs) {
        SCOPED_TRACE(row.name);
        // Reset for each row, since the previous row's closing click counted one form tap.
        formTaps = 0;
        const auto input = row.make();
        form->addSubview(input);
        // Made before the click so that what it records covers the click, the editor's placement
        // and the typing checked at the faults assertion below.
        const PaintingWatch painting(host());

        click(input->frame().center());
        EXPECT_TRUE(input->isFirstResponder());
        EXPECT_EQ(formTaps, 0) << "the form's tap does not take the input's click";
        // The editor comes over the input after the next paint, with the keyboard's focus.
        QWidget *editor = nullptr;
        // The editor appears only after a paint, so events are pumped until the focus widget is
        // visible and inside the input's frame rounded to whole pixels; the assert stops the row
        // rather than typing into a null editor.
        ASSERT_TRUE(pumpUntil([&] {
            editor = QApplication::focusWidget();
            return editor && editor->isVisible() &&
                   input->frame().toAlignedRect().contains(editor->geometry());
        }));
        EXPECT_EQ(painting.faults, QStringList()) << "the editor is placed after the window's paint";
        QTest::keyClicks(editor, QStringLiteral("138"));
        EXPECT_EQ(input->text(), QStringLiteral("138"));

        // (160, 400) lies in the form (0, 0, 320, 480) but below either input, whose bottoms are
        // at 130 and 190.
        click(QPointF(160, 400));
        EXPECT_EQ(formTaps, 1) << "a click beside the input is the form's";
        EXPECT_FALSE(input->isFirstResponder());
        // Taken out so the next row's input is the only one at the same frame.
        input->removeFromSuperview();
    }
}

}  // namespace
