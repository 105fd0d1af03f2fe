#pragma once

#include "platform/ui/TableViewCell.h"

#include "home/HomeScreenLink.h"

// Base of the rows of a home screen laid out as a table: they open their scenes onto that screen's
// navigation controller (HomeScreenLink). Rows are as wide as the screen.
class RPHomeBaseTableViewCell : public platform::TableViewCell, public HomeScreenLink {
public:
    using TableViewCell::TableViewCell;
};
