#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/ViewController.h"

namespace platform {

class AlertView;

struct AlertAction {
    enum class Style { Default, Cancel };

    QString title;
    Style style = Style::Default;
    std::function<void()> handler;
};

// The alert as a screen: a title, a message and actions, presented by a screen (over it: the
// presenter stays in view). A tap on an action closes the alert first and then runs the action's
// handler, so a handler may dismiss or present its own screen. The cancel action comes first among
// the buttons, as on the alert view. Actions are added before the alert is presented.
class AlertController : public ViewController {
public:
    AlertController(const QString &title, const QString &message);

    QString message() const;
    void addAction(AlertAction action);
    const std::vector<AlertAction> &actions() const;

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void actionTapped(int buttonIndex);

    QString m_message;
    std::vector<AlertAction> m_actions;
    // Button index → action index.
    std::vector<std::size_t> m_buttonActions;
    std::shared_ptr<AlertView> m_alert;
};

}  // namespace platform
