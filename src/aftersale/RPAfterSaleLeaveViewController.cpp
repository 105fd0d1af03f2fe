/*
 * Lets the user type a message about a case and send it with the nav bar's submit title. A
 * placeholder text view lies under a transparent editable one at the same origin, and the editing
 * callbacks hide or show it; didChange keeps the counter current. doneAction checks the text,
 * allows one send at a time, and on success shows an alert that leaves the screen.
 */
#include "aftersale/RPAfterSaleLeaveViewController.h"

#include "platform/ui/Button.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"
#include "platform/text/Font.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/SmallViews.h"

#include "aftersale/AfterSaleCalls.h"
#include "aftersale/AfterSaleViews.h"

using namespace aftersaleviews;
using platform::Value;

void RPAfterSaleLeaveViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("留言"));
    setUpRightTitle(QStringLiteral("提交"));
    const double w = platform::screen::width();
    view()->setBackgroundColor(smallviews::backdrop());
    auto panel = platform::View::make(QRectF(0, kNavHeight, w, 110));
    panel->setBackgroundColor(Qt::white);
    view()->addSubview(panel);
    // The counter sits at the panel's bottom right, filled by showCount once textView exists.
    numLabel = addLabel(*panel, QRectF(w - 55, 90, 45, 10), 10, smallviews::grey(), QString(),
                        platform::HorizontalAlignment::Right);
    backgroundTextView = addTextView(*panel, QRectF(10, 5, w - 30, 80), 13, smallviews::grey(),
                                     QStringLiteral("留下你的留言~\n字数请控制在1~200字以内"));
    // The editable view is transparent so the placeholder behind it shows through while it is
    // empty.
    textView = platform::makeView<platform::EditableTextView>(QRectF(10, 5, w - 30, 75));
    textView->setFont(platform::Font::system(13));
    textView->setTextColor(smallviews::grey());
    textView->setBackgroundColor(Qt::transparent);
    textView->setDelegate(sharedAs<RPAfterSaleLeaveViewController>());
    panel->addSubview(textView);
    showCount();

    // An invisible button lies over the right end of the custom nav bar, where the submit title
    // stands, so tapping the title calls doneAction.
    sureBtn = platform::makeView<platform::Button>(QRectF(w - 60, 30, 50, 30));
    sureBtn->setBackgroundColor(Qt::transparent);
    sureBtn->addAction(weak_from_this(), [this](platform::Button &) { doneAction(); });
    customNav->addSubview(sureBtn);
}

void RPAfterSaleLeaveViewController::didBeginEditing(platform::EditableTextView &)
{
    backgroundTextView->setHidden(true);
}

bool RPAfterSaleLeaveViewController::shouldChangeText(platform::EditableTextView &view,
                                                      const platform::TextChange &change)
{
    // Any typed text, or any change while text is present, hides the placeholder.
    if (!change.replacement.isEmpty() || !view.text().isEmpty()) backgroundTextView->setHidden(true);
    // Deleting one character at index 0 with nothing typed, as a backspace on "a", empties the
    // text, so the placeholder comes back.
    if (change.replacement.isEmpty() && change.start == 0 && change.length == 1)
        backgroundTextView->setHidden(false);
    // Return closes the keyboard and is not inserted.
    if (change.replacement == QLatin1String("\n")) {
        view.resignFirstResponder();
        return false;
    }
    return true;
}

void RPAfterSaleLeaveViewController::didChange(platform::EditableTextView &) { showCount(); }

void RPAfterSaleLeaveViewController::showCount()
{
    // Shows, for example, "12/200" for twelve typed characters.
    numLabel->setText(
        QStringLiteral("%1/%2").arg(textView->text().size()).arg(AfterSaleCalls::kMaxTextLength));
}

void RPAfterSaleLeaveViewController::doneAction()
{
    platform::Keyboard::shared().endEditing(view().get());
    const QString text = textView->text();
    const QString problem = AfterSaleCalls::textProblem(text, QStringLiteral("请输入留言"));
    // Any problem text from textProblem is shown and nothing is sent.
    if (!problem.isEmpty()) {
        showNotice(problem);
        return;
    }
    // The flag is checked after validation, so a bad text still gets its notice while a send is
    // under way.
    if (m_sending) return;
    m_sending = true;
    AfterSaleCalls::sendMessage(
        payUserId, text,
        [self = sharedAs<RPAfterSaleLeaveViewController>()](const ResponseEnvelope &envelope) {
            // The flag is cleared before the result is read, so a refused message can be sent
            // again.
            self->m_sending = false;
            if (!envelope.isSuccess()) {
                showRefusal(envelope.result().text());
                return;
            }
            // The same one-button alert that leaves the screen, with the good news.
            self->showRefusalAndLeave(QStringLiteral("留言成功"));
        });
}
