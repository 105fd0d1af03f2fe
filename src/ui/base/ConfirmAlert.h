#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace platform {
class AlertView;
}

// The client's alerts, one family: every alert view a screen shows is made here, so its buttons and
// their order read the same wherever it is asked for. The base screen's refusals (showRefusal) are the
// confirm alert.

// An alert of `message` (under `title` when given) with the single button "确认"; `closed` runs when the
// button closes it.
void showConfirmAlert(const QString &title, const QString &message, std::function<void()> closed = {});

// A notice: `message` under the title "提示", with the single button "确定"; nothing follows it.
void showNotice(const QString &message);

// A question with a way out: `cancel` on the left, `confirm` on the right; `confirmed` runs only when
// `confirm` closes it.
void showConfirmWithCancel(const QString &title, const QString &message, const QString &cancel,
                           const QString &confirm, std::function<void()> confirmed);

// An alert (title and message each left out when empty) whose `cancel` button has index 0 and whose
// `choices` follow it from index 1; `answered` gets the index of the button that closed it. Returned
// for a caller that tags the alert or closes it from code, which calls nothing.
std::shared_ptr<platform::AlertView> showChoiceAlert(const QString &title, const QString &message,
                                                     const QString &cancel, const QStringList &choices,
                                                     std::function<void(int buttonIndex)> answered);
