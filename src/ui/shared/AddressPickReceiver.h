#pragma once

#include <QString>

#include <memory>

class RPAddressListEntity;

// What a screen offers the address list it opens to have an address picked (the order-confirmation
// screens): it derives from this interface and passes itself, as a weak pointer, in AdressListScene's
// `receiver`. The list calls it on the main thread, while the receiver is under it on the navigation
// stack:
// - a pick: setEntity(the address, the very record the list showed, now the receiver's), then
//   reloadAddressTable(), then setIsRequset(true), then the list pops;
// - the back button: reloadAddressTable() only;
// - setting a default address: setIsRequset(false), so the receiver fetches the default again the
//   next time it shows;
// - deleting an address: addressDeleted(its id), so a receiver that holds it lets it go and never
//   orders to an address that is gone.
class AddressPickReceiver {
public:
    virtual ~AddressPickReceiver() = default;

    virtual void setEntity(const std::shared_ptr<RPAddressListEntity> &entity) = 0;
    // true: keep the address handed over; false: fetch the default address when shown again.
    virtual void setIsRequset(bool isRequset) = 0;
    // Shows the receiver's address row again (its `tableView`).
    virtual void reloadAddressTable() = 0;
    virtual void addressDeleted(const QString &addressId) = 0;
};
