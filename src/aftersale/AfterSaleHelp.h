#pragma once

#include <memory>

class RPBaseViewController;

namespace platform {
class Button;
}

// The help button of the after-sale screens: "帮助" at the right of the bar, opening the rules page.
namespace aftersalehelp {

std::shared_ptr<platform::Button> addHelpButton(RPBaseViewController &screen);
// Pushes a new rules page over `screen`.
void pushgo(RPBaseViewController &screen);

}  // namespace aftersalehelp
