#pragma once

namespace platform {

// Where text or a button's content sits across its box. The phone's "natural" alignment is left for
// the left-to-right texts of this client.
enum class HorizontalAlignment { Left, Center, Right, Natural = Left };

}  // namespace platform
