#pragma once

#include <memory>

namespace platform {
class View;
}

// A screen that shows the share panel: it keeps the panel's backdrop as `backView`, which the panel
// clears through setBackView(nullptr) when the shopper cancels, and closes the panel on a tap outside
// it (timeForShareView).
class RPShareViewHost {
public:
    virtual ~RPShareViewHost() = default;

    virtual void setBackView(const std::shared_ptr<platform::View> &backView) = 0;
    virtual void timeForShareView() = 0;
};
