/*
 * Builds and drives the entry view the SMS screens share. buildEntryView replaces any earlier view
 * and wires its field and buttons back to this screen. The delegate methods run each edit through
 * SigninInput, keep its result and switch the next button.
 */
#include "account/SmsEntryScreen.h"

#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/TextField.h"

#include "ui/base/SmallViews.h"

#include "account/RPSigninView.h"

void SmsEntryScreen::setUpPage(const QString &title)
{
    view()->setBackgroundColor(smallviews::pageGrey());
    setUpCenterTitle(title);
}

void SmsEntryScreen::buildEntryView(const Entry &entry)
{
    // Removing the old view keeps a single entry view on screen when a screen rebuilds it on each
    // appearance.
    if (m_entryView) {
        m_entryView->removeFromSuperview();
    }
    m_entryView = platform::makeView<RPSigninView>(QRectF(0, entry.top, platform::screen::width(), 170),
                                                   entry.placeholder, entry.phoneStr, entry.labelHidden,
                                                   entry.buttonTitle);
    m_entryView->codeTF->setDelegate(
        std::dynamic_pointer_cast<platform::TextFieldDelegate>(shared_from_this()));
    if (m_mode == SigninInput::Mode::Password) {
        m_entryView->codeTF->setKeyboardType(platform::TextField::KeyboardType::Default);
        m_entryView->codeTF->setSecureTextEntry(true);
    }
    m_entryView->setNextEnabled(false);
    // The actions are tied to the screen's weak reference rather than a strong one.
    m_entryView->nextBtn->addAction(weak_from_this(), [this](platform::Button &) { next(); });
    m_entryView->aginaBtn->addAction(weak_from_this(), [this](platform::Button &) { agina(); });
    m_entryView->setBackgroundColor(Qt::transparent);
    if (entry.labelHidden) {
        m_entryView->moveToTop();
    }
    view()->addSubview(m_entryView);
}

void SmsEntryScreen::emptyField()
{
    if (m_entryView) {
        m_entryView->codeTF->setText(QString());
    }
}

void SmsEntryScreen::endEditing()
{
    if (m_entryView) {
        m_entryView->codeTF->resignFirstResponder();
    }
}

bool SmsEntryScreen::shouldChangeCharacters(platform::TextField &field, const platform::TextChange &change)
{
    const SigninInput::Outcome outcome = SigninInput::edit(m_mode, field.text(), change);
    // The kept text is updated even for a refused edit, taking the cut text.
    m_kept = outcome.kept;
    m_entryView->setNextEnabled(outcome.nextEnabled);
    if (!outcome.accepted) {
        // A refused edit still changes the field: a 12th digit of a number leaves the first 11
        // showing.
        field.setText(outcome.fieldText);
    }
    return outcome.accepted;
}

bool SmsEntryScreen::shouldClear(platform::TextField &)
{
    // The clear button also empties the kept text, so next sees nothing.
    m_kept.clear();
    m_entryView->setNextEnabled(false);
    return true;
}

void SmsEntryScreen::touchesEnded(const platform::Touch &) { endEditing(); }
