#pragma once

#include "ui/base/RPBaseViewController.h"

#include "ui/shared/SceneInputs.h"
#include "ui/shared/scenes/MyIndentDetailsScene.h"

// One order's detail: for now its bar and title, and the order it was given.
class RPMyIndentDetailsViewController : public RPBaseViewController,
                                        public SceneInputs<MyIndentDetailsScene> {
public:
    // The scene "RPMyIndentDetailsViewController" of the storyboard "PersonCenter".
    static void registerScene();

    void takeInputs(const MyIndentDetailsScene &inputs) override { m_inputs = inputs; }
    QString addressId() const { return m_inputs.addressId; }
    QString orderId() const { return m_inputs.orderId; }
    QString orderSnStr() const { return m_inputs.orderSnStr; }
    std::weak_ptr<platform::ViewController> preView() const { return m_inputs.preView; }

    void viewDidLoad() override;

private:
    MyIndentDetailsScene m_inputs;
};
