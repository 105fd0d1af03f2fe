#pragma once

#include <QString>

#include <memory>

namespace platform {
class ViewController;
}

// One order's detail, given its id, its number and its delivery address, and the screen its back
// button returns to. The awaiting-receipt list also hands over the order's payment type, sent back when
// receipt is confirmed; the all-orders list says whether after-sale service may be asked for.
struct MyIndentDetailsScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPMyIndentDetailsViewController";
    QString addressId;
    QString orderId;
    QString orderSnStr;
    std::weak_ptr<platform::ViewController> preView;
    QString payTypeStr = {};
    bool isBackapp = false;
};
