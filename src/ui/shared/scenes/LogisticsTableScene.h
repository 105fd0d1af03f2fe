#pragma once

#include <QString>

// The parcel tracking of one order, given the order's id.
struct LogisticsTableScene {
    static constexpr auto storyboard = u"PersonCenter";
    static constexpr auto identifier = u"RPLogisticsTableViewController";
    QString orderID;
};
