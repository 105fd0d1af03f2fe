#pragma once

namespace platform {
class ViewController;
}

// Sends the shopper shopping from a cart: the tab frame shows and marks the home tab, and the cart's
// navigation stack returns to its first screen.
void showHomeTab(platform::ViewController &screen);
