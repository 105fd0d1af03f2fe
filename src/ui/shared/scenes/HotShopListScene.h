#pragma once

#include <QString>

// The search results: the products found for the keyword `placeholderStr`, or (`requestState`) the
// products of the second-level catalog `pid`.
struct HotShopListScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPHotShopListViewController";
    QString placeholderStr;
    bool requestState = false;
    QString pid = {};
};
