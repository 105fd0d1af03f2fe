#pragma once

#include <QString>

#include <memory>

namespace platform {
class ViewController;
}

// One order's detail, given its id, its number and its delivery address, and the screen its back
// button returns to.
struct MyIndentDetailsScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPMyIndentDetailsViewController";
    QString addressId;
    QString orderId;
    QString orderSnStr;
    std::weak_ptr<platform::ViewController> preView;
};
