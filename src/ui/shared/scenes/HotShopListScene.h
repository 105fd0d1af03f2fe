#pragma once

#include <QString>

// The search results for a keyword.
struct HotShopListScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPHotShopListViewController";
    QString placeholderStr;  // the keyword searched for
};
