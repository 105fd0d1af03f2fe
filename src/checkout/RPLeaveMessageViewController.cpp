/*
 * Runs the note editor screen: a white panel holds a grey placeholder text under an editable text
 * view with the same frame, plus a counter label. viewDidLoad lays these out and puts back any
 * note saved earlier. The editing callbacks hide the placeholder, refresh the counter and make the
 * return key close the keyboard. doneAction, reached from the right bar button, refuses notes over
 * kMaxLength. Otherwise it hands the note to the opener held weakly in shopSure and pops the
 * screen.
 */
#include "checkout/RPLeaveMessageViewController.h"

#include "platform/ui/EditableTextView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TextView.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/SmallViews.h"

#include "checkout/CheckoutScreen.h"
#include "checkout/CheckoutViews.h"

namespace {

constexpr double kPanelTop = 64;

// Both text views get the same font, grey colour and transparent background, so the editable view
// laid over the placeholder lets the placeholder show through while it is visible.
template <class Text>
std::shared_ptr<Text> noteText(const QRectF &frame)
{
    auto text = platform::makeView<Text>(frame);
    text->setFont(platform::Font::system(13));
    text->setTextColor(smallviews::grey());
    text->setBackgroundColor(Qt::transparent);
    return text;
}

}  // namespace

void RPLeaveMessageViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    const double w = platform::screen::width();
    setUpCenterTitle(QStringLiteral("留言"));
    setUpRightTitle(QStringLiteral("保存"));
    view()->setBackgroundColor(smallviews::backdrop());

    auto panel = smallviews::filled(QRectF(0, kPanelTop, w, 110), QColor(Qt::white));
    view()->addSubview(panel);
    const QRectF textFrame(15, 15, w - 30, 80);
    backgroundTextView = noteText<platform::TextView>(textFrame);
    backgroundTextView->setText(QStringLiteral("留下你对商品的要求或对快递的要求~\n字数请控制在1~50字以内"));
    backgroundTextView->setUserInteractionEnabled(false);
    textView = noteText<platform::EditableTextView>(textFrame);
    // shared_from_this needs this controller to be owned by a shared_ptr by now; the cast hands
    // the table its delegate base.
    textView->setDelegate(std::dynamic_pointer_cast<platform::EditableTextViewDelegate>(shared_from_this()));
    // The placeholder is added first, so the editable view added after it lies on top and takes
    // the touches.
    panel->addSubview(backgroundTextView);
    panel->addSubview(textView);
    numLabel = smallviews::label(QRectF(w - 38, 90, 35, 10), QString(), 10, smallviews::grey());
    panel->addSubview(numLabel);

    // A saved note, even an empty one, goes into the editor and hides the placeholder; it
    // reappears only after an edit leaves the text empty.
    if (comestring) {
        textView->setText(*comestring);
        backgroundTextView->setHidden(true);
    }
    showCount();
}

void RPLeaveMessageViewController::showCount()
{
    // Counts QString units: 12 characters show "12/50".
    numLabel->setText(QStringLiteral("%1/%2").arg(textView->text().size()).arg(kMaxLength));
}

bool RPLeaveMessageViewController::shouldChangeText(platform::EditableTextView &editor,
                                                    const platform::TextChange &change)
{
    // The return key closes the keyboard instead of starting a line.
    if (change.replacement == QLatin1String("\n")) {
        // Resigning and then returning false drops the newline, so the note stays on one line.
        editor.resignFirstResponder();
        return false;
    }
    return true;
}

void RPLeaveMessageViewController::didBeginEditing(platform::EditableTextView &)
{
    backgroundTextView->setHidden(true);
}

void RPLeaveMessageViewController::didChange(platform::EditableTextView &editor)
{
    backgroundTextView->setHidden(!editor.text().isEmpty());
    showCount();
}

void RPLeaveMessageViewController::rightBarItemPress(platform::Button *) { doneAction(); }

void RPLeaveMessageViewController::doneAction()
{
    const QString note = textView->text();
    // 51 characters raise the notice and keep the screen open; 50 pass.
    if (note.size() > kMaxLength) {
        showNotice(QStringLiteral("字符个数不能大于50"));
        return;
    }
    const auto opener = shopSure.lock();
    // A note of exactly two spaces is not handed over; if the opener is gone the note is dropped,
    // but the screen still pops.
    if (opener && note != QLatin1String("  ")) opener->setRemarkStr(note);
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewController(true);
}
