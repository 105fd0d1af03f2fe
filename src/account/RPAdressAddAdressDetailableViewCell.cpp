/*
 * Builds the street-address row of the new-address form, whose text is written under the key
 * `addresss`.
 */
#include "account/RPAdressAddAdressDetailableViewCell.h"

RPAdressAddAdressDetailableViewCell::RPAdressAddAdressDetailableViewCell()
    : RPAdressAddBaseTableViewCell(QStringLiteral("详细地址"), QStringLiteral("请填写详细地址"),
                                   {QStringLiteral("addresss")})
{
}
