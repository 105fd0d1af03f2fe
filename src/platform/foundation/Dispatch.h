#pragma once

#include <functional>

namespace platform {

// Main-thread and background work. Replies, screens and user defaults are touched on the main
// thread only; background work posts its result back with toMain().
namespace dispatch {

// Runs `work` on the main thread in a later turn of the event loop (also when called on main).
void toMain(std::function<void()> work);
// Runs `work` on the background pool.
void toBackground(std::function<void()> work);
// Runs `work` on one background thread, after all the work given to it before: results it posts with
// toMain() reach the main thread in the order the work was given.
void toBackgroundInOrder(std::function<void()> work);
// Runs `work` on the main thread `seconds` later, on the Clock.
void after(double seconds, std::function<void()> work);
// Tests: runs posted main-thread work and waits for background work until both are idle.
void drain();
// Runs the main-thread work posted so far, and whatever that work posts, now. Main thread only; the
// manual Clock calls it while advancing so that work posted by timers is done when advance() returns.
void runPostedWork();

bool isMainThread();

}  // namespace dispatch
}  // namespace platform
