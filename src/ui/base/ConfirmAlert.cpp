/*
 * Sends every alert through showChoiceAlert, which creates the platform alert, shows it at once
 * and returns it. The other three functions only fix the buttons and turn the pressed index into
 * their own callback.
 */
#include "ui/base/ConfirmAlert.h"

#include "platform/ui/AlertView.h"

void showConfirmAlert(const QString &title, const QString &message, std::function<void()> closed)
{
    showChoiceAlert(title, message, QStringLiteral("确认"), QStringList(), [closed = std::move(closed)](int) {
        // The only button closes the alert, so the index is ignored; an empty callback is allowed.
        if (closed) closed();
    });
}

void showNotice(const QString &message)
{
    showChoiceAlert(QStringLiteral("提示"), message, QStringLiteral("确定"), QStringList(), {});
}

void showConfirmWithCancel(const QString &title, const QString &message, const QString &cancel,
                           const QString &confirm, std::function<void()> confirmed)
{
    showChoiceAlert(title, message, cancel, QStringList{confirm},
                    [confirmed = std::move(confirmed)](int buttonIndex) {
                        // Index 0 is cancel; only index 1, the single choice, runs confirmed.
                        if (buttonIndex == 1 && confirmed) confirmed();
                    });
}

std::shared_ptr<platform::AlertView> showChoiceAlert(const QString &title, const QString &message,
                                                     const QString &cancel, const QStringList &choices,
                                                     std::function<void(int buttonIndex)> answered)
{
    auto alert = std::make_shared<platform::AlertView>(title, message, cancel, choices, std::move(answered));
    alert->show();
    return alert;
}
