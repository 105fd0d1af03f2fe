/*
 * Adapts AlertView to a screen. loadView turns the added actions into button titles and a
 * button-to-action map. The alert's completion comes back through a weak pointer to actionTapped,
 * which dismisses the screen and then runs the action's handler. viewWillAppear and
 * viewDidDisappear keep the alert view's showing in step with the screen's.
 */
#include "platform/ui/AlertController.h"

#include "platform/ui/AlertView.h"

namespace platform {

AlertController::AlertController(const QString &title, const QString &message) : m_message(message)
{
    setTitle(title);
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

QString AlertController::message() const { return m_message; }

void AlertController::addAction(AlertAction action) { m_actions.push_back(std::move(action)); }

const std::vector<AlertAction> &AlertController::actions() const { return m_actions; }

void AlertController::loadView()
{
    QString cancelTitle;
    QStringList otherTitles;
    for (std::size_t index = 0; index < m_actions.size(); ++index) {
        // Only the first Cancel action becomes the cancel button, at index 0; later ones are
        // ordinary buttons. Actions Default A, Cancel B, Cancel C give buttons B, A, C and the map
        // {1, 0, 2}.
        if (m_actions[index].style == AlertAction::Style::Cancel && cancelTitle.isEmpty()) {
            cancelTitle = m_actions[index].title;
            m_buttonActions.insert(m_buttonActions.begin(), index);
        } else {
            otherTitles.append(m_actions[index].title);
            m_buttonActions.push_back(index);
        }
    }
    m_alert = makeView<AlertView>(title(), m_message, cancelTitle, otherTitles,
                                  [weakSelf = weak_from_this()](int buttonIndex) {
                                      if (const auto self = weakSelf.lock()) {
                                          static_cast<AlertController &>(*self).actionTapped(buttonIndex);
                                      }
                                  });
    setView(m_alert);
}

void AlertController::viewWillAppear(bool) { m_alert->prepareToShow(m_alert->frame()); }

// Dismissed from code: the alert is no longer shown either.
void AlertController::viewDidDisappear(bool)
{
    m_alert->dismissWithClickedButtonIndex(m_alert->cancelButtonIndex(), false);
}

void AlertController::actionTapped(int buttonIndex)
{
    // Dismissing may drop the last reference to the controller; keeping it alive keeps m_actions
    // valid while the handler runs.
    const auto keepAlive = shared_from_this();
    dismissViewController(false);
    if (const auto &handler = m_actions[m_buttonActions[buttonIndex]].handler) {
        handler();
    }
}

}  // namespace platform
