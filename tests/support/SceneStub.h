#pragma once

#include <optional>

#include "platform/ui/ViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/SceneOpener.h"

// A bare screen registered for `Scene`, which keeps the inputs its opener handed over: for tests of the
// screens that open a scene of another folder.
template <class Scene>
class SceneStub : public platform::ViewController, public SceneInputs<Scene> {
public:
    static void registerStub() { SceneOpener::registerScreen<Scene, SceneStub<Scene>>(); }

    void takeInputs(const Scene &given) override { inputs = given; }

    std::optional<Scene> inputs;
};
