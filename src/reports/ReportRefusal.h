#pragma once

#include <QString>

namespace platform {
class ViewController;
}

// An alert without title showing a refused request's message under the single button "确认", which
// also closes `screen` when `closes` is set. Several refusals of one visit close it once: the button
// pops the screen only while it is on top of its stack, never the screen below.
void refuseThenClose(platform::ViewController &screen, const QString &message, bool closes);
