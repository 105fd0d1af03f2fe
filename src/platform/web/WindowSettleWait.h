#pragma once

#include <functional>

namespace platform {

class Window;

// Holds work back until a window shows its screens in place: until nothing on it moves (no view on
// its way to another frame or alpha, as a screen sliding in or an overlay fading in are) and it has
// painted so. Work that would hold the main thread up for a while goes after that, so that the shopper
// sees what a tap opened before it. Main thread only.
class WindowSettleWait {
public:
    // Runs `work` at once when `window` is null, not shown or still; else right after the first paint of
    // the window that shows nothing moving, or `longestWait` seconds later on the Clock, whichever comes
    // first (something may move for good). A window that goes meanwhile lets `work` run at the latest then.
    static void run(Window *window, double longestWait, std::function<void()> work);

    // Whether nothing shown on `window` moves.
    static bool isStill(const Window &window);
};

}  // namespace platform
