#pragma once

#include <functional>

#include "cart/CartItemParameters.h"
#include "cart/records/ShopCarModel.h"

class ResponseEnvelope;

// The cart screen's changes to the cart host's cart (its list is CartCountCalls::cartList). Each calls
// `done` once with the host's answer (the whole cart, as ShopCarModel reads it) or its refusal.
class CartCalls {
public:
    using Done = std::function<void(const ResponseEnvelope &)>;

    CartCalls() = delete;

    // A change of `lines` (one cart record each, as CartItemParameters writes it for `request`): counts
    // to /cart/order/update, selections to /cart/order/enable, deletes to /cart/order/delete.
    static void changeLines(CartItemParameters::Request request, const ShopCarModel::Lines &lines, Done done);
};
