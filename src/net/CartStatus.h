#pragma once

// The numbers by which the cart host's answers say how a line stands, named once for both sides: header
// only, so that the local store (tools/local-store) answers with the numbers the client reads without
// linking any of the client.
namespace cartstatus {

// The `status` of a line in the whole cart that every cart request but add answers with: on sale, or
// any other value for a line that cannot be bought as it stands, among them sold out and off the shelf (the
// product, or its SKU, is not sold any more), whose product has no page to open.
inline constexpr int kOnSale = 0;
inline constexpr int kSoldOut = 1;
inline constexpr int kOffShelf = 2;
// Another such value: the line holds more than the shopper may order of it now (what is left of it, or
// what the shopper may buy of it in the flash sale); an order of it would be refused.
inline constexpr int kOverLimit = 3;

// The `status` of a refused /cart/order/add: the product, or the SKU chosen, is not sold any more.
inline constexpr int kLineRefused = 3;

// The `cartStatus` of an accepted /cart/order/add: the product is in the running flash sale although
// the line said it was not, or no longer is although the line said it was. Any other value: neither.
inline constexpr int kNowFlash = 3;
inline constexpr int kNoLongerFlash = 4;

}  // namespace cartstatus
