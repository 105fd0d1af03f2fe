#pragma once

#include <Qt>

#include <memory>

class AppDelegate;
class QGuiApplication;

// A desktop reports application states where the phone told its delegate about entering the
// foreground and the background and becoming active; this turns the one into the other.
class ApplicationStateRelay {
public:
    explicit ApplicationStateRelay(std::weak_ptr<AppDelegate> delegate);

    // Relays `application`'s state changes for as long as it runs.
    static void follow(QGuiApplication &application, std::weak_ptr<AppDelegate> delegate);

    void stateChanged(Qt::ApplicationState state);

private:
    std::weak_ptr<AppDelegate> m_delegate;
    bool m_inBackground = false;
};
