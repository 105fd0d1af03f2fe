#pragma once

// The orders awaiting payment.
struct WaitPayScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPWaitPayViewController";
};
