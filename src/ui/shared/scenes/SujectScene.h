#pragma once

#include <QString>

// The theme page of one theme: with the theme's header picture, or (a price zone) without it and
// with the zone's add-on prices, which only price zones set.
struct SujectScene {
    static constexpr auto storyboard = u"Report";
    static constexpr auto identifier = u"RPSujectViewController";
    QString themeId;
    bool isHeadView;
    QString plusPrice = {};
    QString plusAddPrice = {};
};
