#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "ui/shared/records/RPIndentDetailsEntity.h"

// The after-sale product picker: the lines of one order, each with its after-sale button, given the
// order's lines and its contact phone.
struct OmbrelTableScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPOmbrelTableViewController";
    std::vector<std::shared_ptr<RPIndentDetailsEntity>> ombrelArr;
    QString mobilephone;
};
