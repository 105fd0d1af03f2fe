/*
 * Builds a 50-point settings row by laying out an ArrowRow in the content view and keeping its
 * icon, name, arrow and separator.
 */
#include "account/RPSettingTableViewCell.h"

#include "account/ArrowRow.h"

RPSettingTableViewCell::RPSettingTableViewCell()
    : platform::TableViewCell(QRectF(0, 0, platform::screen::width(), kHeight))
{
    addViews();
}

void RPSettingTableViewCell::addViews()
{
    // The half-point separator lies at y 49, inside the 50-point row.
    const ArrowRow row = ArrowRow::addTo(*contentView(), QRectF(26, 15, 17, 17), QRectF(61, 14, 155, 21),
                                         QRectF(21, 49, platform::screen::width() - 26, 0.5));
    settingImage = row.icon;
    settingName = row.name;
    backIamgeView = row.arrow;
    lineView = row.line;
}
