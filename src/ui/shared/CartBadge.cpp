/*
 * Keeps the cart badge's numbers in user defaults and turns each cart event into writes followed
 * by a kChanged post. Observers registered through observe or keepDrawn answer that post by
 * redrawing. An order or a log-out calls reload, which fetches the cart lines. If the session
 * token is still the one the request was sent with, the answer is read through WholeCart into
 * counts, or into an empty cart.
 */
#include "ui/shared/CartBadge.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Label.h"

#include "net/ResponseEnvelope.h"

#include "ui/shared/CartListCalls.h"
#include "ui/shared/Session.h"
#include "ui/shared/records/BadgeText.h"

using platform::Value;

namespace {

const QString countKey = QStringLiteral("productCounts");
const QString buyableKey = QStringLiteral("shopCarTotal");
const QString levelKey = QStringLiteral("CarLevel");

platform::UserDefaults &defaults() { return platform::UserDefaults::standard(); }

void announce() { platform::NotificationCenter::defaultCenter().post(CartBadge::kChanged); }

// The level of a cart that holds lines (or none): "2" for a shopper who is not logged in, else "1".
QString levelOf(bool cartHasLines)
{
    // A guest with lines gets "2"; a logged-in shopper, or any empty cart, gets "1".
    return cartHasLines && !Session::isLoggedIn() ? QStringLiteral("2") : QStringLiteral("1");
}

}  // namespace

const QString CartBadge::kChanged = QStringLiteral("cartBadgeChanged");

Value CartBadge::storedCount() { return defaults().value(countKey); }

qint64 CartBadge::count() { return storedCount().intValue(); }

qint64 CartBadge::level() { return defaults().integer(levelKey); }

void CartBadge::observe(const std::weak_ptr<const void> &owner, std::function<void()> redraw)
{
    platform::NotificationCenter::defaultCenter().addObserver(
        owner, kChanged, [redraw = std::move(redraw)](const platform::Notification &) { redraw(); });
}

void CartBadge::draw(platform::Label &badge)
{
    const Value stored = storedCount();
    // A missing or non-numeric count reads as 0 and hides the badge. The text is set anyway, so it
    // is ready once the badge shows.
    badge.setHidden(stored.intValue() <= 0);
    badge.setText(BadgeText::of(stored));
}

void CartBadge::keepDrawn(const std::shared_ptr<platform::Label> &badge)
{
    draw(*badge);
    // The closure holds a raw pointer to the label, not the shared one, so it does not keep the
    // badge alive. The observation is owned by the badge itself.
    observe(badge, [label = badge.get()] { draw(*label); });
}

void CartBadge::followSession()
{
    // The badge's own, for all of the program's life.
    static const auto follower = std::make_shared<int>();
    platform::NotificationCenter &center = platform::NotificationCenter::defaultCenter();
    // Removing the observer first means a repeated call does not add a second one, so each log-out
    // is handled only once.
    center.removeObserver(follower.get(), Session::kLoggedOut);
    center.addObserver(follower, Session::kLoggedOut, [](const platform::Notification &) { loggedOut(); });
}

void CartBadge::cartEmptied()
{
    defaults().set(countKey, QStringLiteral("0"));
    defaults().set(buyableKey, QStringLiteral("0"));
    announce();
}

void CartBadge::cartAnswered(const WholeCart::Counts &totals)
{
    defaults().set(buyableKey, QString::number(totals.buyableLines));
    defaults().set(countKey, QString::number(totals.goods));
    // Only the number of lines decides the level; the goods and buyable counts do not.
    defaults().set(levelKey, levelOf(totals.lines > 0));
    announce();
}

void CartBadge::cartAnswered(const ResponseEnvelope &answer)
{
    // An answer that WholeCart cannot read is treated like an empty cart.
    if (const std::optional<WholeCart> cart = WholeCart::read(answer.dictionary()))
        cartAnswered(cart->counts());
    else
        cartEmptied();
}

void CartBadge::reload()
{
    // The token is captured when the request is sent. A login or log-out in between changes it,
    // and the answer is then discarded, as is a failed answer.
    const QString askedFor = Session::token();
    CartListCalls::cartLines([askedFor](const ResponseEnvelope &answer) {
        if (!answer.isSuccess() || Session::token() != askedFor) return;
        cartAnswered(answer);
    });
}

void CartBadge::addedToCart(const Value &goods)
{
    // The count is stored as text, like the counts the other writers store.
    defaults().set(countKey, goods.text());
    defaults().set(levelKey, levelOf(true));
    announce();
}

void CartBadge::loggedIn(const Value &goods)
{
    // The count is stored as the Value it came in, not turned into text, so storedCount returns it
    // as the store sent it.
    defaults().set(countKey, goods);
    announce();
}

void CartBadge::loggedOut()
{
    defaults().set(countKey, QStringLiteral("0"));
    defaults().set(levelKey, QStringLiteral("1"));
    announce();
    // The counts are zeroed and announced first, so badges clear at once; then the device's
    // remaining cart is fetched.
    reload();
}

void CartBadge::orderMadeFromCart() { reload(); }

void CartBadge::orderPaid() { reload(); }

void CartBadge::seedLevel()
{
    Value level = defaults().value(levelKey);
    // A missing or empty level becomes "1"; any other stored value is written back unchanged.
    if (level.isMissing() || level.text().isEmpty()) level = QStringLiteral("1");
    defaults().set(levelKey, level);
}
