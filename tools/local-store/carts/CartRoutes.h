#pragma once

#include <QJsonObject>

#include <optional>
#include <vector>

#include "carts/Carts.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"
#include "state/RateLimits.h"

class RouteTable;
class Sessions;

// The cart host's calls. The list (/cart/order/list) sends an object with the shopper's keys; every
// other call a list of cart lines, each with those keys and its `productId` and `skuProps`:
// /cart/order/add (`count` more of each line, put in selected), /cart/order/update (the line's count
// changed by `count`, +1 or -1 from the cart), /cart/order/enable (`isEnabled` "1" or "0") and
// /cart/order/delete. Each answers with the whole cart (Carts::wholeCart). An add, or an increase, that
// would take a line past what the shopper may hold of it beside the cart's other selected lines
// (LineLimit) is refused with the reason; a decrease always goes.
//
// A shopper with a `token` is the session's user (a bad session is refused with status -6); one
// without is known by the device identifier `tokenContent`. Such a device cart needs no account, so
// its writes (all but deletes) are paced per device and per calling address and spend from the budget of
// device carts, once they are known to change the cart: a refused call spends nothing. Every cart takes at
// most Carts::kMaxLines lines. The whole cart of an answer is read from the state during the call; one of
// more than kLinesMadeInTheCall lines is made and written outside the state's lock (SlowWork), as the
// state serves one call at a time; and a device's cart changed by more lines than that at once waits
// for its turn outside the state first (SlowWork::inTurn).
class CartRoutes {
public:
    // Refusals the client reads by status; add's own refusal and its `cartStatus` are the client's
    // (net/CartStatus.h).
    static constexpr int kBadRequest = 1;
    static constexpr int kMaxLinesPerCall = 500;
    static constexpr size_t kLinesMadeInTheCall = 20;
    static constexpr RateLimits::Rule kDeviceWritesPerDevice{"device-cart-per-device", 60, 600};
    static constexpr RateLimits::Rule kDeviceWritesPerAddress{"device-cart-per-address", 300, 3600};

    CartRoutes(Carts &carts, const Offers &offers, const Sessions &sessions, RateLimits &limits);

    void addTo(RouteTable &routes);

private:
    // A call that changes a cart: whose cart, and its lines as requests of their own, so that each
    // line's keys read like parameters; or the refusal to answer with.
    struct Call {
        Carts::Owner owner;
        bool ofDevice = false;  // the cart of a device, not of an account
        std::vector<StoreRequest> lines;
        std::optional<StoreReply> refusal;
    };

    StoreReply list(const StoreRequest &request);
    StoreReply add(const StoreRequest &request);
    StoreReply update(const StoreRequest &request);
    StoreReply enable(const StoreRequest &request);
    StoreReply remove(const StoreRequest &request);

    // The cart named by the shopper's keys of `keys`, or the refusal (in `refusal`); *ofDevice tells
    // whether it is a device's.
    std::optional<Carts::Owner> ownerOf(const StoreRequest &keys, StoreReply *refusal,
                                        bool *ofDevice = nullptr) const;
    Call callOf(const StoreRequest &request) const;
    // Takes the changes a device's cart is about to have from its paces and its budget; the refusal
    // when they do not allow them. An account's cart, or no change, takes nothing.
    std::optional<StoreReply> charge(const Call &call, const StoreRequest &request,
                                     const std::vector<Carts::Line> &changes);
    StoreReply wholeCart(const Carts::Owner &owner, const StoreRequest &request,
                         const QJsonObject &extra = {}) const;

    Carts &m_carts;
    const Offers &m_offers;
    const Sessions &m_sessions;
    RateLimits &m_limits;
};
