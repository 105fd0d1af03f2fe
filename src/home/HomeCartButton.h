#pragma once

#include <QtGlobal>

#include <memory>

class RPBaseViewController;
class RPSHopDateButton;

// The cart button that the home feed, the flash-sale page and the theme page put at the right end of
// their bars, and what its tap does on all of them.
namespace homecart {

// Adds the button to `screen`'s bar, its tap sent to the screen's rightBarItemPress. `holdTime` is
// what the button was once meant to count down, which it does not use.
std::shared_ptr<RPSHopDateButton> addCartButton(RPBaseViewController &screen, qint64 holdTime);

// Records the tap and opens the server cart over `screen`; its back action returns to the home tab.
void openCart(RPBaseViewController &screen);

}  // namespace homecart
