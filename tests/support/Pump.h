#pragma once

#include <functional>

// Runs the Qt event loop until `done` holds or `timeoutMs` of real time have passed; returns `done()`.
// This is how a test waits for a reply: it never sleeps for a Clock timer, it advances the Clock.
bool pumpUntil(const std::function<bool()> &done, int timeoutMs = 5000);
