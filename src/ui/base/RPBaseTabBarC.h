#pragma once

#include <QStringList>

#include <memory>

#include "platform/ui/TabBarController.h"

class RPTabBarV;

// The tab frame: the initial scenes of the storyboards "Home", "Report" and "PersonCenter" as its tabs,
// in this order, under the client's own tab bar view.
class RPBaseTabBarC : public platform::TabBarController {
public:
    // Registers the scene ("Main", "RPBaseTabBarC").
    static void registerScene();

    QStringList controllers;
    std::shared_ptr<RPTabBarV> tabbarView;

    void viewDidLoad() override;
    void addControllers();
    // The tab screen of `tag`: the scene of the storyboard named controllers[tag] whose identifier is
    // that same name; a stand-in with nothing on it when the scene is missing, so that tags and tab
    // indices stay aligned.
    std::shared_ptr<platform::ViewController> destinationViewControllerWithButtonTag(int tag) const;
    void initBabBar();
};
