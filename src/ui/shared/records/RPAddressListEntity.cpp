/*
 * Fills an address-book entry from one list item, passing every field through asSent. Numbers keep
 * their digits, and any other kind of value leaves the field empty.
 */
#include "ui/shared/records/RPAddressListEntity.h"

#include "ui/shared/records/RecordFields.h"

using recordfields::asSent;

void RPAddressListEntity::initWithDictionary(const platform::Value &dic)
{
    addressId = asSent(dic[QStringLiteral("addressId")]);
    province = asSent(dic[QStringLiteral("province")]);
    city = asSent(dic[QStringLiteral("city")]);
    district = asSent(dic[QStringLiteral("district")]);
    addresss = asSent(dic[QStringLiteral("addresss")]);
    tel = asSent(dic[QStringLiteral("telephone")]);
    userName = asSent(dic[QStringLiteral("userName")]);
    isDefault = asSent(dic[QStringLiteral("isDefault")]);
}
