/*
 * Turns the cart host's calls into reads and writes of Carts. callOf splits a changing call into
 * one request per line and finds the owner. For add, update and enable, every line is checked
 * against an in-memory copy of the cart (Carts::Held), a device cart is then charged, and only
 * then are the changes written with Carts::put, so a refusal at any step leaves the database as it
 * was. Each answer is the whole cart from wholeCart: made in the call for small carts, and through
 * SlowWork, keyed by the cart's digest, for large ones.
 */
#include "carts/CartRoutes.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "net/CartStatus.h"

#include "accounts/Sessions.h"
#include "accounts/Shopper.h"
#include "server/RouteTable.h"
#include "server/SlowWork.h"

namespace {

// All refusals of malformed calls share the status kBadRequest; the text says what was wrong.
StoreReply badRequest(const QString &why) { return StoreReply::refusal(CartRoutes::kBadRequest, why); }

// The identity of a cart line within its cart.
struct LineKey {
    qint64 productId = 0;
    QString skuProps;
};

// Only a missing or non-integer productId fails; skuProps is taken as it comes, so two lines that
// differ only in it are different lines.
std::optional<LineKey> keyOf(const StoreRequest &line)
{
    const std::optional<qint64> productId = line.integerParameter(QStringLiteral("productId"));
    if (!productId) return std::nullopt;
    return LineKey{*productId, line.text(QStringLiteral("skuProps"))};
}

// The products the lines name.
QSet<qint64> productsOf(const std::vector<StoreRequest> &lines)
{
    QSet<qint64> products;
    for (const StoreRequest &line : lines) {
        if (const std::optional<LineKey> key = keyOf(line)) products.insert(key->productId);
    }
    return products;
}

// Each change may be a new row of the device's cart, which keeps the device and the SKU.
RateLimits::Weight deviceWeight(const Carts::Owner &owner, const QString &caller,
                                const std::vector<Carts::Line> &changes)
{
    // Counts one per changed line and lists the owner, then the SKU, of each change for the
    // budget.
    RateLimits::Weight weight{WriteBudget::Kind::DeviceCarts, caller, owner, int(changes.size()), {}};
    for (const Carts::Line &line : changes) weight.texts << owner << line.skuProps;
    return weight;
}

}  // namespace

CartRoutes::CartRoutes(Carts &carts, const Offers &offers, const Sessions &sessions, RateLimits &limits)
    : m_carts(carts), m_offers(offers), m_sessions(sessions), m_limits(limits)
{
}

void CartRoutes::addTo(RouteTable &routes)
{
    // Each answers with the whole cart, made outside the state (SlowWork).
    const QString post = QStringLiteral("POST");
    routes.addMayRunAgain(post, QStringLiteral("/cart/order/list"),
                          [this](const StoreRequest &request) { return list(request); });
    routes.addMayRunAgain(post, QStringLiteral("/cart/order/add"),
                          [this](const StoreRequest &request) { return add(request); });
    routes.addMayRunAgain(post, QStringLiteral("/cart/order/update"),
                          [this](const StoreRequest &request) { return update(request); });
    routes.addMayRunAgain(post, QStringLiteral("/cart/order/enable"),
                          [this](const StoreRequest &request) { return enable(request); });
    routes.addMayRunAgain(post, QStringLiteral("/cart/order/delete"),
                          [this](const StoreRequest &request) { return remove(request); });
}

std::optional<Carts::Owner> CartRoutes::ownerOf(const StoreRequest &keys, StoreReply *refusal,
                                                bool *ofDevice) const
{
    const std::optional<Shopper> shopper = Shopper::of(keys, m_sessions, refusal);
    if (!shopper) return std::nullopt;
    // Without a user id the cart is the device's; ofDevice is only ever set to true here, so
    // callers start it false.
    if (!shopper->userId) {
        if (ofDevice) *ofDevice = true;
        return Carts::deviceOwner(shopper->device);
    }
    return Carts::userOwner(*shopper->userId);
}

CartRoutes::Call CartRoutes::callOf(const StoreRequest &request) const
{
    Call call;
    const QJsonArray lines = request.body.toArray();
    // The body must be a JSON array of 1 to kMaxLinesPerCall lines; a non-array reads as an empty
    // array, so it fails the same check.
    if (!request.body.isArray() || lines.isEmpty() || lines.size() > kMaxLinesPerCall) {
        call.refusal = badRequest(QStringLiteral("请求内容应为 1 到 %1 个商品的列表").arg(kMaxLinesPerCall));
        return call;
    }
    for (const QJsonValue &line : lines) {
        if (!line.isObject()) {
            call.refusal = badRequest(QStringLiteral("商品应为对象"));
            return call;
        }
        // Each line becomes a copy of the request with the line as its body, keeping caller and
        // origin, so parameter reads see that line's own fields.
        StoreRequest lineRequest = request;
        lineRequest.body = line;
        call.lines.push_back(std::move(lineRequest));
    }
    StoreReply refusal;
    // The owner comes from the first line's keys alone; the other lines' keys are not compared
    // with it.
    const std::optional<Carts::Owner> owner = ownerOf(call.lines.front(), &refusal, &call.ofDevice);
    if (!owner) {
        call.refusal = refusal;
        return call;
    }
    call.owner = *owner;
    // A big change that needs no account waits its turn outside the state, in turn between callers.
    if (call.ofDevice && call.lines.size() > kLinesMadeInTheCall)
        SlowWork::inTurn({QString(), request.caller});
    return call;
}

std::optional<StoreReply> CartRoutes::charge(const Call &call, const StoreRequest &request,
                                             const std::vector<Carts::Line> &changes)
{
    if (!call.ofDevice || changes.empty()) return std::nullopt;
    // Both paces, per calling address and per device, are taken with one weight;
    // RateLimits::refusal gives the reply when the take is not allowed.
    return RateLimits::refusal(
        m_limits.take(deviceWeight(call.owner, request.caller, changes),
                      {{kDeviceWritesPerAddress, request.caller}, {kDeviceWritesPerDevice, call.owner}}),
        QStringLiteral("操作太频繁，请稍后再试"));
}

StoreReply CartRoutes::wholeCart(const Carts::Owner &owner, const StoreRequest &request,
                                 const QJsonObject &extra) const
{
    const Carts::Held cart = m_carts.held(owner);
    // make captures the cart, origin and extra fields by value, so it keeps nothing of the call's
    // own values and can run after it.
    const auto make = [&carts = m_carts, cart, origin = request.origin, extra] {
        QJsonObject answer = carts.wholeCart(cart, origin);
        for (auto it = extra.begin(); it != extra.end(); ++it) answer.insert(it.key(), it.value());
        return QVariant(StoreReply::success(answer).body);
    };
    // A shopper's cart of a few lines is made sooner than a stop for slow work, whose workers may all be
    // hashing passwords: only a large one is made outside the state.
    if (cart.lines.size() <= kLinesMadeInTheCall)
        return StoreReply::content("application/json", make().toByteArray());
    // The key holds everything make reads: the cart's digest, the origin and the extra fields, so
    // two equal keys stand for the same answer.
    const QString key = QStringLiteral("whole cart %1 %2 %3")
                            .arg(QString::fromLatin1(cart.digest()), request.origin,
                                 QString::fromUtf8(QJsonDocument(extra).toJson(QJsonDocument::Compact)));
    return StoreReply::content("application/json", SlowWork::result(key, make).toByteArray());
}

StoreReply CartRoutes::list(const StoreRequest &request)
{
    // The list takes one object, not a list of lines, and changes nothing, so it is never charged.
    if (!request.body.isObject()) return badRequest(QStringLiteral("请求内容应为对象"));
    StoreReply refusal;
    const std::optional<Carts::Owner> owner = ownerOf(request, &refusal);
    return owner ? wholeCart(*owner, request) : refusal;
}

StoreReply CartRoutes::add(const StoreRequest &request)
{
    const Call call = callOf(request);
    if (call.refusal) return *call.refusal;
    // Every line is checked, against the cart as the call's earlier lines left it, before any is written,
    // so a refused call changes nothing.
    Carts::Held cart = m_carts.held(call.owner, productsOf(call.lines));
    std::vector<Carts::Line> changes;
    int cartStatus = 0;
    int newLines = 0;
    for (const StoreRequest &line : call.lines) {
        const std::optional<LineKey> key = keyOf(line);
        const std::optional<qint64> count = line.integerParameter(QStringLiteral("count"));
        if (!key) return badRequest(QStringLiteral("商品编号无效"));
        if (!count || *count < 1) return badRequest(QStringLiteral("数量无效"));
        const Offers::Goods goods = m_offers.goods(cart.standing, key->productId, key->skuProps);
        // Off-shelf goods or a changed SKU refuse the whole call with the client's own status, not
        // kBadRequest.
        if (!goods.onShelf())
            return StoreReply::refusal(cartstatus::kLineRefused, QStringLiteral("该商品已下架或规格已变更"));
        const bool askedFlash = line.integerParameter(QStringLiteral("isFlash"), 0).value_or(0) != 0;
        // The sale decides the price, whatever the client believed.
        const bool flash = goods.inFlashSale();
        // The last line whose flash state differs from what the client believed sets cartStatus;
        // e.g. one line that became flash and a later one that lost it answer kNoLongerFlash.
        if (flash != askedFlash) cartStatus = flash ? cartstatus::kNowFlash : cartstatus::kNoLongerFlash;
        const LineLimit limit = m_carts.limitBeside(cart, key->productId, key->skuProps);
        Carts::Line *held = cart.find(key->productId, key->skuProps);
        const qint64 holds = held ? held->count : 0;
        // The room is what the line may hold beside the product's other selected SKUs; less what
        // it already holds, it is what may be added: with room 5 and 3 held, a count of 3 is
        // refused and a count of 2 goes.
        if (*count > limit.room(goods, flash) - holds) return badRequest(limit.reason(goods, flash));
        // The line ends up selected and takes the sale's flash state, replacing what the held line
        // had.
        const Carts::Line added{key->productId, key->skuProps, holds + *count, true, flash};
        if (held) {
            *held = added;
        } else {
            ++newLines;
            // New lines go to the front, newest first as Carts::lines lists them, so a later line
            // of the same call finds them.
            cart.lines.insert(cart.lines.begin(), added);
        }
        changes.push_back(added);
    }
    // The cap is checked only when this call added lines, so raising counts on a full cart still
    // goes.
    if (newLines > 0 && cart.lines.size() > size_t(Carts::kMaxLines))
        return badRequest(
            QStringLiteral("购物车最多放%1种商品，%2")
                .arg(Carts::kMaxLines)
                .arg(call.ofDevice ? QStringLiteral("请先登录") : QStringLiteral("请先结算或删除部分商品")));
    if (auto refused = charge(call, request, changes)) return *refused;
    // Writes come only after every check and the charge, each line upserted on owner, product and
    // SKU.
    for (const Carts::Line &line : changes) m_carts.put(call.owner, line);
    return wholeCart(call.owner, request, {{QStringLiteral("cartStatus"), cartStatus}});
}

StoreReply CartRoutes::update(const StoreRequest &request)
{
    const Call call = callOf(request);
    if (call.refusal) return *call.refusal;
    Carts::Held cart = m_carts.held(call.owner);
    std::vector<Carts::Line> changes;
    for (const StoreRequest &line : call.lines) {
        const std::optional<LineKey> key = keyOf(line);
        const std::optional<qint64> change = line.integerParameter(QStringLiteral("count"));
        if (!key) return badRequest(QStringLiteral("商品编号无效"));
        // The change must be nonzero and at most Offers::kLineLimit either way; the client sends
        // +1 or -1.
        if (!change || *change == 0 || qAbs(*change) > Offers::kLineLimit)
            return badRequest(QStringLiteral("数量无效"));
        Carts::Line *held = cart.find(key->productId, key->skuProps);
        // A line deleted meanwhile (on another device) is not there to change.
        if (!held) continue;
        const Offers::Goods goods = m_offers.goods(cart.standing, key->productId, key->skuProps);
        // A line stays flash only if it was put in flash and its sale still runs; a line added at
        // the ordinary price never turns flash here.
        const bool flash = held->flash && goods.inFlashSale();
        const qint64 total = held->count + *change;
        // One piece stays: taking a line out is the delete's work.
        if (total < 1) continue;
        // Fewer always goes: it brings a line over its limit towards it.
        const LineLimit limit = m_carts.limitBeside(cart, key->productId, key->skuProps);
        // Only an increase is checked against the room: with room 4 and 6 held, a change of -1
        // gives 5 and goes.
        if (*change > 0 && total > limit.room(goods, flash)) return badRequest(limit.reason(goods, flash));
        // The held copy is changed too, so a later line of the call naming the same SKU sees the
        // new count.
        held->count = total;
        changes.push_back(*held);
    }
    if (auto refused = charge(call, request, changes)) return *refused;
    for (const Carts::Line &line : changes) m_carts.put(call.owner, line);
    return wholeCart(call.owner, request);
}

StoreReply CartRoutes::enable(const StoreRequest &request)
{
    const Call call = callOf(request);
    if (call.refusal) return *call.refusal;
    Carts::Held cart = m_carts.held(call.owner);
    std::vector<Carts::Line> changes;
    for (const StoreRequest &line : call.lines) {
        const std::optional<LineKey> key = keyOf(line);
        const std::optional<qint64> enabled = line.integerParameter(QStringLiteral("isEnabled"));
        if (!key || !enabled) return badRequest(QStringLiteral("商品编号或选中状态无效"));
        Carts::Line *held = cart.find(key->productId, key->skuProps);
        // A line not in the cart is skipped, so selecting lines deleted elsewhere is not an error.
        if (!held) continue;
        held->enabled = *enabled != 0;
        changes.push_back(*held);
    }
    if (auto refused = charge(call, request, changes)) return *refused;
    for (const Carts::Line &line : changes) m_carts.put(call.owner, line);
    return wholeCart(call.owner, request);
}

StoreReply CartRoutes::remove(const StoreRequest &request)
{
    // A delete only makes a cart smaller: it takes nothing.
    const Call call = callOf(request);
    if (call.refusal) return *call.refusal;
    // Every key is read before any line is removed, so one bad key leaves the cart untouched; keys
    // of lines not held delete no row.
    std::vector<LineKey> keys;
    for (const StoreRequest &line : call.lines) {
        const std::optional<LineKey> key = keyOf(line);
        if (!key) return badRequest(QStringLiteral("商品编号无效"));
        keys.push_back(*key);
    }
    for (const LineKey &key : keys) m_carts.remove(call.owner, key.productId, key.skuProps);
    return wholeCart(call.owner, request);
}
