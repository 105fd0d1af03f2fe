#pragma once

#include <QString>

// The number step of finding a password or binding a phone, as `requestState` says (the screen's
// modes), under the title `titleStr`.
struct FindPassWordScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPFindPassWordViewController";
    int requestState;
    QString titleStr;
};
