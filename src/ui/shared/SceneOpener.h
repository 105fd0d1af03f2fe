#pragma once

#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/ui/Storyboard.h"

#include "ui/shared/SceneInputs.h"

namespace platform {
class ViewController;
}

// The one way a screen opens a scene of another folder. A scene is a struct in ui/shared/scenes that
// names its storyboard and identifier and holds its inputs:
//
//     SceneOpener::push(*this, ProductDetailScene{productId, /*isFlash=*/false});
//
// makes the scene's screen, hands it the inputs when it derives from SceneInputs<Scene>, and pushes it
// on `from`'s navigation controller (or presents it over `from`). Cells open scenes through the screen
// that owns them. An input with no default in its scene must be given by every opener (the build
// refuses an opener that leaves it out), so two openers cannot differ by accident.
class SceneOpener {
public:
    // Registers `Screen` as the screen of `Scene`, in the scene's storyboard under its identifier.
    template <class Scene, class Screen>
    static void registerScreen()
    {
        static_assert(std::is_empty_v<Scene> || std::is_base_of_v<SceneInputs<Scene>, Screen>,
                      "the screen of a scene with inputs takes them");
        const Name scene = name<Scene>();
        platform::Storyboard::registerClass<Screen>(scene.storyboard, scene.identifier);
    }

    // The pushed screen; nullptr, with a logged warning, when `from` is in no navigation stack or the
    // scene is unknown.
    template <class Scene>
    static std::shared_ptr<platform::ViewController> push(platform::ViewController &from, const Scene &inputs,
                                                          bool animated = true)
    {
        return open(from, Way::Push, name<Scene>(), handOver(inputs), animated);
    }

    // The presented screen; nullptr, with a logged warning, when the scene is unknown or `from` cannot
    // present it (in no window, or already presenting).
    template <class Scene>
    static std::shared_ptr<platform::ViewController> present(platform::ViewController &from,
                                                             const Scene &inputs, bool animated = true)
    {
        return open(from, Way::Present, name<Scene>(), handOver(inputs), animated);
    }

private:
    enum class Way { Push, Present };
    struct Name {
        QString storyboard;
        QString identifier;
    };
    // Gives the new screen its inputs; false when the screen does not take them.
    using HandOver = std::function<bool(platform::ViewController &)>;

    template <class Scene>
    static Name name()
    {
        return {QStringView(Scene::storyboard).toString(), QStringView(Scene::identifier).toString()};
    }

    template <class Scene>
    static HandOver handOver(const Scene &inputs)
    {
        if constexpr (std::is_empty_v<Scene>) {
            return {};
        } else {
            return [&inputs](platform::ViewController &screen) {
                auto *taker = dynamic_cast<SceneInputs<Scene> *>(&screen);
                if (taker) taker->takeInputs(inputs);
                return taker != nullptr;
            };
        }
    }

    static std::shared_ptr<platform::ViewController> open(platform::ViewController &from, Way way,
                                                          const Name &scene, const HandOver &handOver,
                                                          bool animated);
};
