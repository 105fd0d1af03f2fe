#pragma once

#include <QString>

// The product list of one catalog or tag, given its id.
struct TagDetailScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPTagDetailViewController";
    QString tagId;
};
