#pragma once

// All interest tags: a browser whose tiles open the tag's product list, or (`isSelect`) a chooser
// that starts from the stored choice and saves it.
struct HomeSelecteScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPHomeSelecteViewController";
    bool isSelect;
};
