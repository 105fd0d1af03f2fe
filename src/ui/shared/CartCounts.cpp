/*
 * Refreshes the cart badge's numbers from the cart list's reply and writes the CarLevel flag. Both
 * store their values as text in the standard user defaults.
 */
#include "ui/shared/CartCounts.h"

#include "platform/foundation/UserDefaults.h"

#include "ui/shared/CartCountCalls.h"
#include "ui/shared/Session.h"

void CartCounts::reload(std::function<void()> done)
{
    CartCountCalls::cartLines([done = std::move(done)](const ResponseEnvelope &answer) {
        if (answer.isSuccess()) {
            const platform::Value &lines = answer.result();
            qint64 buyable = 0;
            for (const platform::Value &line : lines.array()) {
                // Only lines whose status is 0 count as buyable: statuses 0, 1, 0 give a
                // shopCarTotal of 2.
                if (line[QStringLiteral("status")].intValue() == 0) ++buyable;
            }
            // An empty cart stores 0 goods, whatever productCounts the reply carries.
            const qint64 goods = lines.size() > 0 ? answer[QStringLiteral("productCounts")].intValue() : 0;
            platform::UserDefaults &store = platform::UserDefaults::standard();
            store.set(QStringLiteral("productCounts"), QString::number(goods));
            store.set(QStringLiteral("shopCarTotal"), QString::number(buyable));
        }
        // This runs whether or not the answer succeeded, so the caller can always redraw
        // afterwards.
        if (done) done();
    });
}

void CartCounts::writeCarLevel(bool cartHasLines)
{
    // A logged-in shopper gets "1" even with lines in the cart.
    const bool guestCart = cartHasLines && !Session::isLoggedIn();
    platform::UserDefaults::standard().set(QStringLiteral("CarLevel"),
                                           guestCart ? QStringLiteral("2") : QStringLiteral("1"));
}
