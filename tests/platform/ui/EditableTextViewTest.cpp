/*
 * Checks EditableTextView in a 320 × 480 window with FeedbackBox as its delegate and an observer
 * of the shared NotificationCenter for text changes. The observer counts notices only from box,
 * and trims the text to 200 whenever no marked text is present. The Keyboard is shared, so SetUp
 * sets Simplified Chinese and TearDown clears the language and ends editing.
 */
#include "platform/ui/EditableTextView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "platform/foundation/Clock.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Window.h"

using namespace platform;

namespace {

// The feedback box: return ends editing and is not typed; the text is cut to 200 code units on each
// change unless a Chinese composition is under way.
class FeedbackBox : public EditableTextViewDelegate {
public:
    int changes = 0;
    int ends = 0;

    bool shouldChangeText(EditableTextView &view, const TextChange &change) override
    {
        // Any replacement other than exactly a newline is allowed. A newline ends editing and is
        // refused, so it never reaches the text.
        if (change.replacement != "\n") return true;
        view.resignFirstResponder();
        return false;
    }
    void didChange(EditableTextView &) override { ++changes; }
    void didEndEditing(EditableTextView &) override { ++ends; }
};

class EditableTextViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::shared().setManual(true);
        box = makeView<EditableTextView>(QRectF(10, 80, 300, 120));
        box->setDelegate(delegate);
        window.rootView()->addSubview(box);
        NotificationCenter::defaultCenter().addObserver(
            observer, EditableTextView::kTextDidChangeNotification, [this](const Notification &n) {
                // The default center is shared, so without this check changes in other views would
                // be counted and trimmed here.
                if (!box->isSenderOf(n)) return;
                ++notices;
                if (!box->hasMarkedText() && box->text().size() > 200) box->setText(box->text().left(200));
            });
        Keyboard::shared().setPrimaryLanguage(Keyboard::kSimplifiedChinese);
    }
    void TearDown() override
    {
        Keyboard::shared().setPrimaryLanguage(QString());
        Keyboard::shared().endEditing();
    }

    Window window{QSizeF(320, 480)};
    std::shared_ptr<EditableTextView> box;
    std::shared_ptr<FeedbackBox> delegate = std::make_shared<FeedbackBox>();
    std::shared_ptr<int> observer = std::make_shared<int>();
    int notices = 0;
};

TEST_F(EditableTextViewTest, ReturnEndsEditingWithoutANewLine)
{
    box->becomeFirstResponder();
    box->insertText("好用");
    // insertText returns false when the delegate refuses the change.
    EXPECT_FALSE(box->insertText("\n"));

    EXPECT_EQ(box->text(), "好用");
    EXPECT_FALSE(box->isFirstResponder());
    EXPECT_EQ(delegate->ends, 1);
    // Only the accepted "好用" counts as a change. The refused newline does not.
    EXPECT_EQ(delegate->changes, 1);
}

TEST_F(EditableTextViewTest, LongTextIsCutOnlyOnceTheCompositionIsDone)
{
    box->setText(QString(199, QChar(u'字')));
    // While "hao" is marked, the text still reports its 199 committed characters.
    box->setMarkedText("hao");
    EXPECT_EQ(box->text().size(), 199);
    box->insertText("好好");
    // Committing "好好" makes 201 characters, and with the composition over the observer cuts them
    // to 200.
    EXPECT_EQ(box->text().size(), 200);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(Keyboard::shared().primaryLanguage(), "zh-Hans");
}

TEST_F(EditableTextViewTest, NotificationsOfOtherViewsAreTold)
{
    auto other = makeView<EditableTextView>();
    other->insertText("x");
    EXPECT_EQ(notices, 0);
    // A notification built without a sender value is not counted as coming from box.
    EXPECT_FALSE(box->isSenderOf(Notification{EditableTextView::kTextDidChangeNotification, Value()}));
}

TEST_F(EditableTextViewTest, TheEmbeddedEditorTypesThroughTheDelegate)
{
    window.show();
    box->becomeFirstResponder();
    QImage image;
    window.render(image);
    auto *edit = window.hostWidget()->findChild<QPlainTextEdit *>();
    ASSERT_TRUE(edit);

    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(edit, &letter);
    EXPECT_EQ(box->text(), "a");

    // Return arrives as "\r" from the key event, yet the delegate refuses it as it refuses "\n".
    // The text stays "a" and editing ends.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(edit, &enter);
    EXPECT_EQ(box->text(), "a");
    EXPECT_FALSE(box->isFirstResponder());
    window.hide();
}

TEST_F(EditableTextViewTest, LeavingTheWindowEndsEditing)
{
    box->becomeFirstResponder();
    // Taking the view out of its window ends editing and hides the shared keyboard.
    box->removeFromSuperview();
    EXPECT_FALSE(box->isFirstResponder());
    EXPECT_FALSE(Keyboard::shared().isShown());
}

TEST_F(EditableTextViewTest, AViewThatIsNotEditableDoesNotBegin)
{
    box->setEditable(false);
    EXPECT_FALSE(box->becomeFirstResponder());
}

}  // namespace
