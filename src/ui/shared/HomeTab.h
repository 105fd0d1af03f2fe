#pragma once

namespace platform {
class ViewController;
}

// Sends the shopper shopping again, from a cart or after a payment: the tab frame shows and marks the
// home tab, and the navigation stack that holds `screen` returns to its first screen.
void showHomeTab(platform::ViewController &screen);
