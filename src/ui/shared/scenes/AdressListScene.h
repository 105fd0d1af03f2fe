#pragma once

#include <memory>

#include "ui/shared/AddressPickReceiver.h"

// The shopper's delivery addresses. Without a receiver it is a plain address book; with one (an
// order-confirmation screen) a tapped address is handed back to it (see AddressPickReceiver).
struct AdressListScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPAdressListViewController";
    std::weak_ptr<AddressPickReceiver> receiver = {};
};
