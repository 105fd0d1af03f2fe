#include "ui/shared/CartBadge.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Label.h"

namespace cartbadge {

namespace {
// From this count on the badge is too small for the digits.
constexpr qint64 kOverflow = 100;
}  // namespace

void show(platform::Label &badge)
{
    const platform::Value stored = platform::UserDefaults::standard().value(QStringLiteral("productCounts"));
    const qint64 count = stored.intValue();
    badge.setHidden(count <= 0);
    badge.setText(count >= kOverflow ? QStringLiteral("...") : stored.text());
}

}  // namespace cartbadge
