#include "ui/base/RPBaseTabBarC.h"

#include "platform/ui/Storyboard.h"

#include "ui/base/RPTabBarV.h"

void RPBaseTabBarC::registerScene()
{
    platform::Storyboard::registerClass<RPBaseTabBarC>(QStringLiteral("Main"),
                                                       QStringLiteral("RPBaseTabBarC"));
}

void RPBaseTabBarC::viewDidLoad()
{
    platform::TabBarController::viewDidLoad();
    controllers = {QStringLiteral("Home"), QStringLiteral("Report"), QStringLiteral("PersonCenter")};
    addControllers();
    initBabBar();
}

void RPBaseTabBarC::addControllers()
{
    std::vector<std::shared_ptr<platform::ViewController>> screens;
    for (int tag = 0; tag < controllers.size(); ++tag) {
        screens.push_back(destinationViewControllerWithButtonTag(tag));
    }
    setViewControllers(screens);
}

std::shared_ptr<platform::ViewController> RPBaseTabBarC::destinationViewControllerWithButtonTag(int tag) const
{
    const QString &name = controllers.at(tag);
    auto screen = platform::Storyboard::instantiate(name, name);
    return screen ? screen : std::make_shared<platform::ViewController>();
}

void RPBaseTabBarC::initBabBar()
{
    tabbarView = RPTabBarV::loadFromNib();
    tabbarView->tabbarSelectBlock = [weak = weak_from_this()](int tag) {
        if (const auto self = std::static_pointer_cast<RPBaseTabBarC>(weak.lock())) {
            self->setSelectedIndex(tag);
        }
    };
    setCustomTabBarView(tabbarView);
}
