/*
 * Builds the feedback screen: a text area with a hint label, a contact field, a submit button in
 * the bar, and the send to the store. Edits of the text area arrive as notifications, and the text
 * is cut to kMaxFeedback characters. As the contact field's delegate, the screen keeps the contact
 * text in tfStr, bounded by kMaxContact. Submitting checks the text, then the contact, and sends
 * both. On success the fields are cleared and the screen leaves after kLeaveDelay.
 */
#include "account/RPTicklingViewController.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/Settings.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/TicklingScene.h"

#include "account/AccountCalls.h"
#include "account/LeaveAfter.h"

using platform::Value;

void RPTicklingViewController::registerScene()
{
    SceneOpener::registerScreen<TicklingScene, RPTicklingViewController>();
}

RPTicklingViewController::~RPTicklingViewController()
{
    // Removes the text-change observer added in viewDidLoad.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void RPTicklingViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("意见反馈"));
    setUpRightTitle(QStringLiteral("提交"));
    view()->setBackgroundColor(smallviews::pageGrey());
    addTicklingViews();
    // The notification is observed for every editable text view; only those sent by ideatextView
    // are handled.
    platform::NotificationCenter::defaultCenter().addObserver(
        weak_from_this(), QString::fromLatin1(platform::EditableTextView::kTextDidChangeNotification),
        [this](const platform::Notification &notification) {
            if (ideatextView->isSenderOf(notification)) {
                textViewDidEditChanged(notification);
            }
        });
}

void RPTicklingViewController::addTicklingViews()
{
    const double w = platform::screen::width();
    const double panelHeight = platform::screen::height() / 3.76;
    // The text panel starts at y 74 and is a 3.76th of the screen's height tall.
    auto panel = platform::View::make(QRectF(0, 74, w, panelHeight));
    panel->setBackgroundColor(Qt::white);
    view()->addSubview(panel);
    ideatextView = platform::makeView<platform::EditableTextView>(QRectF(0, 0, w, panelHeight));
    ideatextView->setFont(platform::Font::system(14));
    ideatextView->setTextColor(smallviews::grey());
    panel->addSubview(ideatextView);
    placeLabel = platform::makeView<platform::Label>(QRectF(10, 5, panel->width(), 20));
    placeLabel->setTextColor(smallviews::grey());
    placeLabel->setFont(platform::Font::system(14));
    // The hint label sits inside the text view, at its top left.
    ideatextView->addSubview(placeLabel);
    // Sets the hint for the empty text at the start.
    changTextViewWithText();

    // The contact panel starts 9 points below the text panel: 74 + panelHeight + 9.
    auto contactPanel = platform::View::make(QRectF(0, panelHeight + 83, w, 50));
    contactPanel->setBackgroundColor(Qt::white);
    view()->addSubview(contactPanel);
    contactTF = platform::makeView<platform::TextField>(QRectF(10, 0, contactPanel->width() - 10, 50));
    contactTF->setBorderStyle(platform::TextField::BorderStyle::None);
    contactTF->setBackgroundColor(Qt::white);
    contactTF->setFont(platform::Font::system(14));
    contactTF->setTextColor(smallviews::ink());
    contactTF->setKeyboardType(platform::TextField::KeyboardType::NumberPad);
    contactTF->setPlaceholder(QStringLiteral("手机或者QQ号，以便我们发送奖励"));
    // With this screen as the field's delegate, shouldChangeCharacters sees each edit before it
    // applies.
    contactTF->setDelegate(std::dynamic_pointer_cast<platform::TextFieldDelegate>(shared_from_this()));
    contactPanel->addSubview(contactTF);
}

void RPTicklingViewController::changTextViewWithText()
{
    // The hint shows only while the text is empty; otherwise the label holds a single space.
    placeLabel->setText(ideatextView->text().isEmpty() ? QStringLiteral("你有什么不爽统统告诉我们")
                                                       : QStringLiteral(" "));
}

void RPTicklingViewController::textViewDidEditChanged(const platform::Notification &)
{
    changTextViewWithText();
    // A Chinese composition still under way is not cut; the text is checked once it is confirmed.
    const bool composing = platform::Keyboard::shared().primaryLanguage() ==
                               QLatin1String(platform::Keyboard::kSimplifiedChinese) &&
                           ideatextView->hasMarkedText();
    // E.g. with a limit of N, pasting N + 3 characters keeps the first N and shows the message.
    if (composing || ideatextView->text().size() <= kMaxFeedback) {
        return;
    }
    ideatextView->setText(ideatextView->text().left(kMaxFeedback));
    addMBHUDWithText(QStringLiteral("超过限制输入200个字符"));
}

bool RPTicklingViewController::shouldChangeCharacters(platform::TextField &field,
                                                      const platform::TextChange &change)
{
    // The edit is applied to a copy of the current text, so the result can be checked first.
    const QString edited = change.appliedTo(field.text());
    if (edited.size() > kMaxContact) {
        return false;
    }
    // tfStr stays unset until the first accepted edit, and rightBarItemPress treats an unset tfStr
    // as no contact given.
    tfStr = edited;
    return true;
}

void RPTicklingViewController::closeKeyboards()
{
    ideatextView->resignFirstResponder();
    contactTF->resignFirstResponder();
}

// A touch ending anywhere on the screen closes both keyboards.
void RPTicklingViewController::touchesEnded(const platform::Touch &) { closeKeyboards(); }

void RPTicklingViewController::rightBarItemPress(platform::Button *)
{
    closeKeyboards();
    // The checks run in order: the feedback text, then a contact, then a contact longer than 4
    // characters; e.g. "1234" is refused and "12345" is sent.
    if (ideatextView->text().isEmpty()) {
        addMBHUDWithText(QStringLiteral("没有填写意见哦"));
    } else if (!tfStr) {
        addMBHUDWithText(QStringLiteral("留下您的联系方式"));
    } else if (tfStr->size() <= 4) {
        addMBHUDWithText(QStringLiteral("请填写正确的号码"));
    } else {
        getNetWork();
    }
}

void RPTicklingViewController::getNetWork()
{
    const auto self = sharedAs<RPTicklingViewController>();
    // The callback holds the screen strongly until the answer arrives; any status other than 0
    // counts as a failure.
    AccountCalls::sendSuggestion({ideatextView->text(), *tfStr}, [self](const ResponseEnvelope &envelope) {
        if (Value(envelope.status()).intValue() != 0) {
            self->addMBHUDWithText(QStringLiteral("提交失败"));
            return;
        }
        self->addMBHUDWithText(QStringLiteral("提交成功"));
        // Clearing both fields and refreshing the hint leaves an empty form before the screen
        // leaves.
        self->ideatextView->setText(QString());
        self->contactTF->setText(QString());
        self->changTextViewWithText();
        leaveAfter(*self, kLeaveDelay, LeaveTo::Previous);
    });
}
