/*
 * Builds an address record from a server value by reading each named field through
 * recordfields::asSent. Each member is filled from the key with its own name, except descriptions,
 * which is read from "description".
 */
#include "orders/RPIndentAddressEntity.h"

#include "ui/shared/RecordFields.h"

RPIndentAddressEntity RPIndentAddressEntity::indentAddressEntityWithDic(const platform::Value &dic)
{
    // Each field is looked up by key and converted the same way, so adding a field needs only
    // another line below.
    const auto text = [&dic](const char *key) { return recordfields::asSent(dic[QLatin1String(key)]); };
    RPIndentAddressEntity address;
    address.mobilephone = text("mobilephone");
    address.addressId = text("addressId");
    address.province = text("province");
    address.city = text("city");
    address.district = text("district");
    address.addresss = text("addresss");
    address.createTime = text("createTime");
    address.currentPage = text("currentPage");
    address.descriptions = text("description");
    address.isDefault = text("isDefault");
    address.isDeleted = text("isDeleted");
    address.number = text("number");
    address.offset = text("offset");
    address.orderby = text("orderby");
    address.postCode = text("postCode");
    address.telephone = text("telephone");
    address.updateTime = text("updateTime");
    address.userId = text("userId");
    address.userName = text("userName");
    return address;
}
