/*
 * Turns Qt application state changes into the delegate's background, foreground and active calls.
 * Each relay keeps its own background flag, so the two calls for leaving and returning alternate
 * and are not repeated.
 */
#include "app/ApplicationStateRelay.h"

#include <QGuiApplication>

#include "app/AppDelegate.h"

ApplicationStateRelay::ApplicationStateRelay(std::weak_ptr<AppDelegate> delegate)
    : m_delegate(std::move(delegate))
{
}

void ApplicationStateRelay::follow(QGuiApplication &application, std::weak_ptr<AppDelegate> delegate)
{
    // Held only by the lambda's capture, so the relay lives as long as the connection.
    const auto relay = std::make_shared<ApplicationStateRelay>(std::move(delegate));
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, &application,
                     [relay](Qt::ApplicationState state) { relay->stateChanged(state); });
}

void ApplicationStateRelay::stateChanged(Qt::ApplicationState state)
{
    const auto delegate = m_delegate.lock();
    if (!delegate) {
        return;
    }
    switch (state) {
        case Qt::ApplicationHidden:
        case Qt::ApplicationSuspended:
            if (!m_inBackground) {
                m_inBackground = true;
                delegate->applicationDidEnterBackground();
            }
            break;
        case Qt::ApplicationActive:
            // Active after a hide or suspend first reports the return to the foreground; every
            // Active still reports becoming active.
            if (m_inBackground) {
                m_inBackground = false;
                delegate->applicationWillEnterForeground();
            }
            delegate->applicationDidBecomeActive();
            break;
        case Qt::ApplicationInactive:
            // Losing the focus is not leaving the foreground.
            break;
    }
}
