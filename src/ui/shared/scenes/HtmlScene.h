#pragma once

#include <QString>

// The web page screen, given the address of the page to show.
struct HtmlScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPHtmlViewController";
    QString bannerDesc;
};
