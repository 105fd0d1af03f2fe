#pragma once

#include <functional>
#include <vector>

#include "platform/foundation/Value.h"

#include "ui/shared/records/PurchaseLine.h"

class ResponseEnvelope;

// The cart screen's changes to the cart host's cart (its list is CartListCalls::cartList, adding lines
// PurchaseCalls::addToCart). Each calls `done` once with the host's answer (the whole cart, as
// ShopCarModel reads it) or its refusal.
class CartCalls {
public:
    using Done = std::function<void(const ResponseEnvelope &)>;

    // The changes: which keys a line's record sends differs (a change of count sends the change, the
    // selections the new state, the deletes no state).
    enum class Request { Increase, Decrease, SelectOne, SelectAll, DeleteMarked, SwipeDelete, ClearInvalid };

    CartCalls() = delete;

    // A change of `lines`, one record each: counts to /cart/order/update, selections to
    // /cart/order/enable, deletes to /cart/order/delete.
    static void changeLines(Request request, const std::vector<PurchaseLine> &lines, Done done);

    // One line's record for `request`: the line as the cart host takes it (PurchaseCalls::cartRecord)
    // with its selection (`isEnabled`) unless it is deleted, `count` "1" or "-1" for a change of count
    // and none for a select-all, and no `isBackapp` for a swipe delete or the clearing of invalid lines.
    static platform::Value lineRecord(const PurchaseLine &line, Request request);
};
