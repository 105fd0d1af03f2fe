/*
 * Builds the receiver's-name row, whose text is written under the key `userName`.
 */
#include "account/RPAdressAddNameTableViewCell.h"

RPAdressAddNameTableViewCell::RPAdressAddNameTableViewCell()
    : RPAdressAddBaseTableViewCell(QStringLiteral("收货人"), QStringLiteral("请填写收货人名字"),
                                   {QStringLiteral("userName")})
{
}
