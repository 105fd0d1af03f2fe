#pragma once

#include <gtest/gtest.h>

#include <QSizeF>

namespace platform {
class PickerView;
class View;
class Window;
}  // namespace platform

// Whether a wheel picker and the bar of buttons over it show whole at the bottom of `window`, as a
// shopper reads them:
// - bar and wheel lie within the window, the bar right above the wheel (touching it, or at most 10
//   points into it), and a tap at each of the bar's buttons reaches that button;
// - the wheel has room for at least five rows (the chosen one and two either side);
// - every row in sight lies wholly within the wheel: none is cut at its top or bottom edge.
::testing::AssertionResult pickerShowsWhole(platform::Window &window, const platform::View &bar,
                                            const platform::PickerView &wheel);
