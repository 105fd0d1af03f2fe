#pragma once

#include <QString>

#include <memory>

#include "platform/ui/TextFieldDelegate.h"

#include "ui/base/RPBaseViewController.h"

#include "account/SigninInput.h"

class RPSigninView;

// What the six SMS screens (a number, a code and a password step for sign-up, and for finding a
// password or binding a phone) share: the entry view with its one field, the text the screen keeps
// from it as it is edited, the next button that follows that text, and a touch beside the field
// closing the keyboard.
class SmsEntryScreen : public RPBaseViewController, public platform::TextFieldDelegate {
public:
    static constexpr double kOpenDelay = 1.0;

    const std::shared_ptr<RPSigninView> &entryView() const { return m_entryView; }
    // The number, code or password kept from the field. A new entry view starts empty, but this keeps
    // what was typed before.
    const QString &keptText() const { return m_kept; }

    // The next button; the code screens' resend button.
    virtual void next() = 0;
    virtual void agina() {}

    bool shouldChangeCharacters(platform::TextField &field, const platform::TextChange &change) override;
    bool shouldClear(platform::TextField &field) override;
    void touchesEnded(const platform::Touch &touch) override;

protected:
    struct Entry {
        double top;
        QString placeholder;
        QString phoneStr;  // shown above the field when labels are shown
        bool labelHidden;
        QString buttonTitle;
    };

    explicit SmsEntryScreen(SigninInput::Mode mode) : m_mode(mode) {}

    // The screen's page colour and bar title.
    void setUpPage(const QString &title);
    // Lays a new entry view (empty field, next button off) over the screen.
    void buildEntryView(const Entry &entry);
    void emptyField();
    void endEditing();

private:
    SigninInput::Mode m_mode;
    std::shared_ptr<RPSigninView> m_entryView;
    QString m_kept;
};
