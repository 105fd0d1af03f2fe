#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// One delivery address of the shopper's address book, from an item of /order/address/list. The
// checkout screens build it from the same list and send its `addressId` with an order. Every field is
// text: an id or a number the server sends unquoted keeps its decimal digits, and a missing key or a
// null leaves the field empty.
class RPAddressListEntity {
public:
    // Fills this address from one list item; `isSelect` is left as it is.
    void initWithDictionary(const platform::Value &dic);

    QString addressId;
    QString province;
    QString city;
    QString district;
    QString addresss;  // the street address (the key is spelt with three s)
    QString tel;       // from `telephone`
    QString userName;
    QString isDefault;  // "1" on the default address
    // "1" on the address the shopper picked in the address list, "0" on the others; empty until a pick.
    QString isSelect;
};
