#pragma once

namespace platform {
class Label;
}

// The cart's item count on a badge, as the user default `productCounts` holds it: hidden for nothing,
// 0 or less (or a text that is no number), "..." from 100 on, else the stored text.
namespace cartbadge {

void show(platform::Label &badge);

}  // namespace cartbadge
