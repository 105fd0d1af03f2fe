#pragma once

#include <QtGlobal>

#include <memory>

class RPBaseViewController;
class RPSHopDateButton;

// The cart button that the home feed, its flash-sale and theme pages and the report list put at the
// right end of their bars, and what its tap does on all of them.
namespace barcart {

// Adds the button to `screen`'s bar, its tap sent to the screen's rightBarItemPress. `holdTime` is
// what the button was once meant to count down, which it does not use.
std::shared_ptr<RPSHopDateButton> addCartButton(RPBaseViewController &screen, qint64 holdTime);

// Records the tap and opens the server cart over `screen`; its back action returns to tab `backTab`.
void openCart(RPBaseViewController &screen, qint64 backTab);

}  // namespace barcart
