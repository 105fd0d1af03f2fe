#pragma once

// A screen that other folders open derives from SceneInputs<ItsScene>: the scene opener hands it the
// inputs its scene header declares, once, after it is made and before it is shown. Openers thus
// never name the screen's class, and every opener of a scene sets the same inputs.
template <class Scene>
class SceneInputs {
public:
    virtual ~SceneInputs() = default;

    virtual void takeInputs(const Scene &inputs) = 0;
};
