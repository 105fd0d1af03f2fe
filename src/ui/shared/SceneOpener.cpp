/*
 * Opens a registered scene: it makes the screen from the storyboard, hands over the inputs, then
 * pushes or presents the screen. A push needs a navigation controller, and this is checked before
 * the screen is made. An unknown scene returns nullptr. A screen that does not take its inputs is
 * logged and still shown. For a presentation, success is judged afterwards by whether the screen
 * got a presenting controller.
 */
#include "ui/shared/SceneOpener.h"

#include <QDebug>

#include "platform/foundation/LogCategories.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/ViewController.h"

std::shared_ptr<platform::ViewController> SceneOpener::open(platform::ViewController &from, Way way,
                                                            const Name &scene, const HandOver &handOver,
                                                            bool animated)
{
    platform::NavigationController *navigation = from.navigationController();
    // The check comes before instantiation, so no screen is made when there is nowhere to push it.
    if (way == Way::Push && !navigation) {
        qCWarning(platform::logs::ui)
            << "SceneOpener: nowhere to push" << scene.identifier << "- the opener is in no navigation stack";
        return nullptr;
    }
    const auto screen = platform::Storyboard::instantiate(scene.storyboard, scene.identifier);
    if (!screen) return nullptr;  // the storyboard has said which scene it lacks
    // Still shown: a stand-in screen (or one not built yet) shows without its inputs.
    if (handOver && !handOver(*screen)) {
        qCWarning(platform::logs::ui)
            << "SceneOpener: the screen of" << scene.identifier << "does not take its inputs";
    }
    if (way == Way::Push) {
        navigation->pushViewController(screen, animated);
        return screen;
    }
    from.presentViewController(screen, animated);
    // A presentation that did not happen leaves presentingViewController empty, and the caller
    // receives nullptr.
    return screen->presentingViewController() ? screen : nullptr;
}
