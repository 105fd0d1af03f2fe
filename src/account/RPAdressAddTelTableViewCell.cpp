/*
 * Builds the mobile-number row and switches its field to the number pad each time editing starts.
 */
#include "account/RPAdressAddTelTableViewCell.h"

#include "platform/ui/TextField.h"

RPAdressAddTelTableViewCell::RPAdressAddTelTableViewCell()
    : RPAdressAddBaseTableViewCell(QStringLiteral("手机号码"), QStringLiteral("请填写手机号"),
                                   {QStringLiteral("telephone"), QStringLiteral("mobilephone")})
{
}

void RPAdressAddTelTableViewCell::didBeginEditing(platform::TextField &field)
{
    field.setKeyboardType(platform::TextField::KeyboardType::NumberPad);
    // The base step still runs, so the keyboard-hide observer is registered as on every other row.
    RPAdressAddBaseTableViewCell::didBeginEditing(field);
}
