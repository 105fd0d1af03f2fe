#pragma once

namespace platform {
class ViewController;
}

// Where a screen that is done goes back to: the screen under it, or the root of its stack.
enum class LeaveTo { Previous, Root };

// `delay` seconds from now (time for a toast to be read), pops `screen`, animated, when it is still
// alive and in a navigation stack.
void leaveAfter(platform::ViewController &screen, double delay, LeaveTo to);
