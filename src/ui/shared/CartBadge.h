#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "platform/foundation/Value.h"

#include "ui/shared/records/WholeCart.h"

namespace platform {
class Label;
}

class ResponseEnvelope;

// The cart badge's numbers, which the user defaults keep, and their one reader and writer:
// `productCounts`, the goods the badge shows; `shopCarTotal`, the cart's lines that could be bought at
// its last answer; and `CarLevel`, which the login sends as `level`: "2" while a shopper who is not
// logged in has lines in the cart, else "1". Each write follows what the shopper did (the cart
// answered, goods went into it, a login or log-out) and is announced (kChanged), so every badge on show
// redraws at once instead of the next time its screen appears; after an order the badge asks the cart
// service what remains and takes its answer as such a write. The log-out it learns from the session's
// announcement (followSession), which the app starts following at launch.
class CartBadge {
public:
    // Posted after every change.
    static const QString kChanged;

    // The count as it is kept (a badge shows its text), and its whole-number value (0 for none).
    static platform::Value storedCount();
    static qint64 count();
    // `CarLevel` as a whole number (0 when none is kept).
    static qint64 level();

    // Runs `redraw` after every change, while `owner` lives.
    static void observe(const std::weak_ptr<const void> &owner, std::function<void()> redraw);
    // Shows the count on a badge: hidden for none (0 or less, or no number), "..." from 100 on, else
    // the stored text.
    static void draw(platform::Label &badge);
    // Draws `badge` now and again after every change, while it lives.
    static void keepDrawn(const std::shared_ptr<platform::Label> &badge);

    // From now on a log-out the session announces (Session::kLoggedOut) writes count "0" and level
    // "1"; the badge then shows the cart that remains, the device's, once the cart service has told it.
    // Calling it again changes nothing.
    static void followSession();

    // A successful cart answer without lines: both counts 0; the level stays.
    static void cartEmptied();
    // A successful cart answer that holds lines, as its reader counted it (WholeCart::counts).
    static void cartAnswered(const WholeCart::Counts &totals);
    // A successful cart answer that no screen reads (the badge's own reload), read as the cart screen's
    // answers are (WholeCart).
    static void cartAnswered(const ResponseEnvelope &answer);
    // Goods went into the cart (the product's sheet, buying an order again): the count the answer sent
    // ("%@"), and the level of a cart with lines.
    static void addedToCart(const platform::Value &goods);
    // A login by number and password: the count the store sent, as it sent it.
    static void loggedIn(const platform::Value &goods);
    // An order was made of the server cart's goods, which left the cart then, whether or not it is paid:
    // the badge shows the cart that remains, once the cart service has told it.
    static void orderMadeFromCart();
    // A paid order: the badge shows the cart that remains, once the cart service has told it. It counts
    // nothing itself: the cart's lines less the goods it last counted is no count of anything (a cart
    // of 2 lines and 4 goods gives -2, and each further payment flips it).
    static void orderPaid();
    // At launch: level "1" where none (or an empty one) is kept; a kept one is written back.
    static void seedLevel();

private:
    static void loggedOut();
    // Asks the cart service for the cart of the shopper (or of the device) and takes a successful
    // answer as the cart screen does. An answer that comes after a login or log-out is dropped: it
    // tells of a cart that is no longer the shopper's.
    static void reload();
};
