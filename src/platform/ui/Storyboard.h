#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace platform {

class ViewController;

// The scenes of the client's storyboards: a registry from (storyboard, identifier) to a function that
// builds the screen. The same identifier may be registered under several storyboards; each
// registration is independent. Main thread only.
class Storyboard {
public:
    using Factory = std::function<std::shared_ptr<ViewController>()>;

    // Registers (or replaces) a scene.
    static void registerScene(const QString &storyboard, const QString &identifier, Factory factory);
    // Registers a scene whose screen is a new Screen.
    template <class Screen>
    static void registerClass(const QString &storyboard, const QString &identifier)
    {
        registerScene(storyboard, identifier, [] { return std::make_shared<Screen>(); });
    }
    // Makes `identifier` the scene instantiateInitial() builds; by default a storyboard's initial scene
    // is the one whose identifier equals the storyboard's name ("Home" of "Home").
    static void setInitialScene(const QString &storyboard, const QString &identifier);
    // Forgets every registration (tests).
    static void clear();

    static bool hasScene(const QString &storyboard, const QString &identifier);
    // A new screen of the scene, which remembers its storyboard; nullptr (and a logged message) when
    // the scene is unknown or its factory makes nothing.
    static std::shared_ptr<ViewController> instantiate(const QString &storyboard, const QString &identifier);
    static std::shared_ptr<ViewController> instantiateInitial(const QString &storyboard);
};

}  // namespace platform
