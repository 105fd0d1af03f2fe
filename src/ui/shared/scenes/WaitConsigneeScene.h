#pragma once

// The orders awaiting receipt.
struct WaitConsigneeScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPWaitConsigneeViewController";
};
