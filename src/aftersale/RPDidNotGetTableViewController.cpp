/*
 * Gives the not-received form one selected, untappable refund-only button with tag 1, matching the
 * applyType its constructor fixes.
 */
#include "aftersale/RPDidNotGetTableViewController.h"

#include "platform/ui/Button.h"

void RPDidNotGetTableViewController::addTypeButtons(platform::View &header)
{
    const auto only = makeTypeButton(10, QStringLiteral("仅退款"), 1, true);
    only->setUserInteractionEnabled(false);
    header.addSubview(only);
}
