#pragma once

// The refusal statuses that the store answers with and the client acts on, named once for both sides:
// header only, so that the local store (tools/local-store) refuses with the numbers the client reads
// without linking any of the client.
namespace refusalstatus {

// The session is missing, unknown or over (or the `userId` is not the session's): the client logs out.
inline constexpr int kSessionExpired = -6;

// An order's creation or payment refused because what was bought changed at the store: a line's
// price is not the one the store charges now; too little stock is left, or the product or SKU is not
// sold any more; a line asks for the flash price and the flash sale is over.
inline constexpr int kPriceChanged = -801;
inline constexpr int kStockShort = -88;
inline constexpr int kFlashOver = -802;

}  // namespace refusalstatus
