/*
 * Builds an address record by reading each field with asSent from the answer key of the same name.
 * The one exception is descriptions, which comes from "description". Each assignment stands alone,
 * so their order does not matter, and any field without a key here keeps its default empty value.
 */
#include "orders/records/RPIndentAddressEntity.h"

#include "ui/shared/records/RecordFields.h"

using recordfields::asSent;

RPIndentAddressEntity RPIndentAddressEntity::indentAddressEntityWithDic(const platform::Value &dic)
{
    RPIndentAddressEntity address;
    address.mobilephone = asSent(dic, "mobilephone");
    address.addressId = asSent(dic, "addressId");
    address.province = asSent(dic, "province");
    address.city = asSent(dic, "city");
    address.district = asSent(dic, "district");
    address.addresss = asSent(dic, "addresss");
    address.createTime = asSent(dic, "createTime");
    address.currentPage = asSent(dic, "currentPage");
    address.descriptions = asSent(dic, "description");
    address.isDefault = asSent(dic, "isDefault");
    address.isDeleted = asSent(dic, "isDeleted");
    address.number = asSent(dic, "number");
    address.offset = asSent(dic, "offset");
    address.orderby = asSent(dic, "orderby");
    address.postCode = asSent(dic, "postCode");
    address.telephone = asSent(dic, "telephone");
    address.updateTime = asSent(dic, "updateTime");
    address.userId = asSent(dic, "userId");
    address.userName = asSent(dic, "userName");
    return address;
}
