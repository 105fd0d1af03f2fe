#pragma once

// The flash-sale page; it takes no inputs.
struct HomeFreshScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPHomeFreshViewController";
};
