/*
 * Keeps the scene factories and initial-scene names in one function-local static registry keyed by
 * the (storyboard, identifier) pair. Registration inserts or replaces an entry. instantiate runs
 * the matching factory and stamps the storyboard name on the controller it made. It logs a warning
 * and returns nullptr when the scene is missing, its factory is empty or the factory returns
 * nothing.
 */
#include "platform/ui/Storyboard.h"

#include <QHash>
#include <QPair>
#include <QtDebug>

#include "platform/foundation/LogCategories.h"
#include "platform/ui/ViewController.h"

namespace platform {
namespace {

struct Registry {
    QHash<QPair<QString, QString>, Storyboard::Factory> scenes;
    QHash<QString, QString> initialScenes;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

}  // namespace

void Storyboard::registerScene(const QString &storyboard, const QString &identifier, Factory factory)
{
    registry().scenes.insert({storyboard, identifier}, std::move(factory));
}

void Storyboard::setInitialScene(const QString &storyboard, const QString &identifier)
{
    registry().initialScenes.insert(storyboard, identifier);
}

void Storyboard::clear()
{
    registry().scenes.clear();
    registry().initialScenes.clear();
}

bool Storyboard::hasScene(const QString &storyboard, const QString &identifier)
{
    return registry().scenes.contains({storyboard, identifier});
}

std::shared_ptr<ViewController> Storyboard::instantiate(const QString &storyboard, const QString &identifier)
{
    const auto found = registry().scenes.constFind({storyboard, identifier});
    std::shared_ptr<ViewController> controller;
    // An empty std::function counts as a missing scene rather than being called.
    if (found != registry().scenes.constEnd() && *found) {
        controller = (*found)();
    }
    if (!controller) {
        qCWarning(logs::ui).noquote() << "Storyboard" << storyboard << "has no scene" << identifier;
        return nullptr;
    }
    controller->m_storyboard = storyboard;
    return controller;
}

std::shared_ptr<ViewController> Storyboard::instantiateInitial(const QString &storyboard)
{
    // With no initial scene set, the storyboard's own name is the identifier looked up.
    return instantiate(storyboard, registry().initialScenes.value(storyboard, storyboard));
}

}  // namespace platform
