#pragma once

#include <functional>

// The numbers behind the cart badge, read again from the cart service: `productCounts` (the goods in
// the cart) and `shopCarTotal` (its lines that can still be bought), as the cart screen writes them.
// A refused or failed answer leaves both as they were.
class CartCounts {
public:
    // `done` runs after the answer, whatever it was.
    static void reload(std::function<void()> done = {});
    // `CarLevel`, which the login sends: "2" while a shopper who is not logged in has goods in the cart
    // (`cartHasLines`), else "1".
    static void writeCarLevel(bool cartHasLines);
};
