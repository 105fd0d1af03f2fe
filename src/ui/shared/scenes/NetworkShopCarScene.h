#pragma once

#include <QtGlobal>

// The server cart, given the tab its back action returns to (0 home, 1 report, 2 personal centre).
struct NetworkShopCarScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPNetworkShopCarViewController";
    qint64 shopTabar;
};
