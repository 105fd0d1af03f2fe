/*
 * Tests TextField editing: the delegate's say over changes, beginning, clearing and return;
 * text-change and keyboard notifications; marked text; and typing through the embedded Qt line
 * edit. PhoneFieldDelegate caps the text at 11 code units by applying each proposed change to the
 * current text, and it logs begin, return and end. The fixture puts the field on a 320 by 480
 * window with the clock in manual mode. It records each text-change notification from this field
 * and each keyboard show or hide with its frame, and TearDown ends any editing on the shared
 * keyboard.
 */
#include "platform/ui/TextField.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <vector>

#include "platform/foundation/Clock.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Window.h"

#include "support/ShopperHands.h"

using namespace platform;

namespace {

// A phone-number field: at most 11 code units, and it may refuse to begin or to clear.
class PhoneFieldDelegate : public TextFieldDelegate {
public:
    bool mayBegin = true;
    bool mayClear = true;
    std::vector<QString> calls;
    std::function<void(TextField &)> onBegin;

    bool shouldBeginEditing(TextField &) override { return mayBegin; }
    void didBeginEditing(TextField &field) override
    {
        calls.push_back("didBegin");
        // Lets a test act at the moment editing begins, as the clear-button test does when it
        // narrows the field.
        if (onBegin) onBegin(field);
    }
    void didEndEditing(TextField &) override { calls.push_back("didEnd"); }
    bool shouldChangeCharacters(TextField &field, const TextChange &change) override
    {
        // Judges the text as it would be after the change: eleven digits plus one more makes 12
        // and is refused.
        return change.appliedTo(field.text()).size() <= 11;
    }
    bool shouldClear(TextField &) override { return mayClear; }
    bool shouldReturn(TextField &field) override
    {
        calls.push_back("return");
        // Resigning ends editing, which logs didEnd and lowers the keyboard.
        field.resignFirstResponder();
        return true;
    }
};

class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clock::shared().setManual(true);
        screen::setSize(320, 480);
        field = makeView<TextField>(QRectF(20, 100, 280, 40));
        field->setDelegate(delegate);
        window.rootView()->addSubview(field);
        NotificationCenter::defaultCenter().addObserver(observer, TextField::kTextDidChangeNotification,
                                                        [this](const Notification &n) {
                                                            // Keeps only this field's notifications and takes
                                                            // the new text from the notification's text entry.
                                                            if (field->isSenderOf(n))
                                                                texts.push_back(n.object["text"].text());
                                                        });
        // The show and hide notifications are both logged with the keyboard frame they carry.
        for (const char *name : {Keyboard::kWillShowNotification, Keyboard::kWillHideNotification})
            NotificationCenter::defaultCenter().addObserver(observer, name, [this](const Notification &n) {
                keyboard.push_back({n.name, Keyboard::frameFrom(n)});
            });
    }
    void TearDown() override { Keyboard::shared().endEditing(); }

    Window window{QSizeF(320, 480)};
    std::shared_ptr<TextField> field;
    std::shared_ptr<PhoneFieldDelegate> delegate = std::make_shared<PhoneFieldDelegate>();
    std::shared_ptr<int> observer = std::make_shared<int>();
    std::vector<QString> texts;
    std::vector<std::pair<QString, QRectF>> keyboard;
};

TEST_F(TextFieldTest, ChangesPastTheLimitAreRefused)
{
    // Twelve digits: the first 11 are taken and the twelfth is refused.
    for (QChar digit : QStringLiteral("138001380001")) field->insertText(digit);
    EXPECT_EQ(field->text(), "13800138000");
    // Eleven accepted changes post eleven notifications.
    EXPECT_EQ(texts.size(), 11u) << "a refused change posts nothing";
    EXPECT_FALSE(field->insertText("9"));

    // Deleting is allowed, since it makes the text shorter.
    EXPECT_TRUE(field->deleteBackward());
    EXPECT_EQ(field->text(), "1380013800");
    field->setText("from code, whatever its length");
    // Eleven insertions and one deletion make 12 notifications; setText adds none.
    EXPECT_EQ(texts.size(), 12u) << "text set from code is not announced";
}

TEST_F(TextFieldTest, TapBeginsEditingAndRaisesTheKeyboard)
{
    // (60, 120) is inside the field, which spans x 20 to 300 and y 100 to 140.
    window.touch(QPointF(60, 120));
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(delegate->calls, std::vector<QString>{"didBegin"});
    ASSERT_EQ(keyboard.size(), 1u);
    EXPECT_EQ(keyboard[0].first, Keyboard::kWillShowNotification);
    // The announced frame starts at the bottom edge, y 480, with zero height.
    EXPECT_EQ(keyboard[0].second, QRectF(0, 480, 320, 0));

    field->pressReturn();  // this delegate ends editing on return
    EXPECT_FALSE(field->isFirstResponder());
    // The return is logged before didEnd, because shouldReturn itself resigns.
    EXPECT_EQ(delegate->calls, (std::vector<QString>{"didBegin", "return", "didEnd"}));
    ASSERT_EQ(keyboard.size(), 2u);
    EXPECT_EQ(keyboard[1].first, Keyboard::kWillHideNotification);
    EXPECT_EQ(keyboard[1].second.top(), 480);
}

TEST_F(TextFieldTest, ARefusedBeginningKeepsTheKeyboardDown)
{
    delegate->mayBegin = false;
    window.touch(QPointF(60, 120));
    // Once refused, beginning fails when asked from code as well.
    EXPECT_FALSE(field->becomeFirstResponder());
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_TRUE(keyboard.empty());
    // No notification was posted, and the keyboard is not shown.
    EXPECT_FALSE(Keyboard::shared().isShown());
}

TEST_F(TextFieldTest, ClearButtonAsksBeforeClearing)
{
    field->setClearButtonMode(TextField::ClearButtonMode::Always);
    field->setText("13800138000");
    ASSERT_TRUE(field->isClearButtonShown());
    // The clear button's centre, converted from field coordinates to window coordinates for the
    // touch.
    const QPointF button = field->convertToWindow(field->clearButtonRect().center());

    delegate->mayClear = false;
    // The delegate refuses, so the text stays.
    window.touch(button);
    EXPECT_EQ(field->text(), "13800138000");

    delegate->mayClear = true;
    window.touch(button);
    EXPECT_EQ(field->text(), "");
    // Clearing posts exactly one notification, carrying the empty text; the earlier setText posted
    // none.
    EXPECT_EQ(texts, std::vector<QString>{""});
    // With the text empty the button is no longer shown, even in Always mode.
    EXPECT_FALSE(field->isClearButtonShown());
}

// A search box narrows when its edit begins (a cancel button takes its end): the tap that began the
// edit on the clear button still clears, though the button has moved from under the finger.
TEST_F(TextFieldTest, ATapOnTheClearButtonClearsWhenBeginningTheEditMovesIt)
{
    field->setClearButtonMode(TextField::ClearButtonMode::Always);
    field->setText("13800138000");
    // Shortens the field by 40 points at its right end when editing begins, which moves the clear
    // button left.
    delegate->onBegin = [](TextField &edited) { edited.setFrame(edited.frame().adjusted(0, 0, -40, 0)); };
    window.touch(field->convertToWindow(field->clearButtonRect().center()));
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(texts, std::vector<QString>{""});

    // Beside the button the tap only begins the edit.
    field->resignFirstResponder();
    // Restores the frame that onBegin narrowed.
    field->setFrame(QRectF(20, 100, 280, 40));
    field->setText("13800138000");
    // (60, 120) is far from the clear button at the field's right end.
    window.touch(QPointF(60, 120));
    EXPECT_TRUE(field->isFirstResponder());
    EXPECT_EQ(field->text(), "13800138000");
}

TEST_F(TextFieldTest, ReturnKeyTitlesAreTheChineseKeyboards)
{
    EXPECT_EQ(field->returnKeyTitle(), "换行");
    field->setReturnKeyType(TextField::ReturnKeyType::Search);
    EXPECT_EQ(field->returnKeyTitle(), "搜索");
}

TEST_F(TextFieldTest, ComposingTextIsNotPartOfTheText)
{
    field->setMarkedText("zhong");
    EXPECT_TRUE(field->hasMarkedText());
    EXPECT_EQ(field->text(), "");
    // setMarkedText posts a text-change notification even though text() stays empty.
    EXPECT_EQ(texts.size(), 1u) << "composition is announced too";

    // Inserting the composed character replaces the marked text and ends the composition.
    field->insertText("中");
    EXPECT_FALSE(field->hasMarkedText());
    EXPECT_EQ(field->text(), "中");
}

TEST_F(TextFieldTest, TheEmbeddedEditorTypesThroughTheSameChecks)
{
    window.show();
    ASSERT_TRUE(window.hostWidget());
    field->setText("1380013800");
    field->becomeFirstResponder();
    QImage image;
    // The editor is looked up only after the field has become first responder and the window has
    // rendered once.
    window.render(image);
    auto *edit = window.hostWidget()->findChild<QLineEdit *>();
    ASSERT_TRUE(edit);

    // Ten digits are set, then two key presses: '0' is taken as the eleventh digit, and '1' would
    // make twelve and is refused.
    for (const char *key : {"0", "1"}) {
        QKeyEvent press(QEvent::KeyPress, key[0] == '0' ? Qt::Key_0 : Qt::Key_1, Qt::NoModifier,
                        QString::fromLatin1(key));
        QApplication::sendEvent(edit, &press);
    }
    EXPECT_EQ(field->text(), "13800138000");
    EXPECT_EQ(edit->text(), "13800138000") << "the refused twelfth digit is taken back out";

    // The Return key goes through shouldReturn, which resigns the field.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    EXPECT_FALSE(field->isFirstResponder());
    window.hide();
}

// A screen that gives its field the keyboard while it builds its views (the sign-up's number field): the
// field takes typing once it is on the shown window.
TEST_F(TextFieldTest, AFieldGivenTheKeyboardBeforeItIsShownTakesTypingOnceItIs)
{
    field->removeFromSuperview();
    ShopperHands hands(window);
    // Becoming first responder succeeds even while the field is off the window.
    ASSERT_TRUE(field->becomeFirstResponder());
    window.rootView()->addSubview(field);
    // Adding the field back to the window is enough for the typing to reach it, with no click.
    ASSERT_TRUE(hands.type("138"));
    EXPECT_EQ(field->text(), "138");
}

}  // namespace
