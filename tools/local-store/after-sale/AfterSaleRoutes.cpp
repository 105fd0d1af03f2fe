/*
 * Serves the shopper's after-sale calls: addTo binds each path to a member, and every handler
 * first resolves the session, returning its refusal when there is none. A claim passes through
 * kindOf, then claimProblem against the order and line, then the field checks, then the photos,
 * before ClaimAmounts prices it and AfterSaleCases opens it. Reads go through shopperCase, which
 * finds only the session user's own cases, and caseFields, which joins each case with its order
 * line for the reply. Withdrawing and messaging both refuse a finished case and leave the change
 * itself to AfterSaleCases.
 */
#include "after-sale/AfterSaleRoutes.h"

#include <QJsonArray>

#include "platform/foundation/Money.h"

#include "after-sale/ClaimAmounts.h"
#include "media/MediaRoutes.h"
#include "media/Uploads.h"
#include "server/PageRequest.h"
#include "server/RouteTable.h"
#include "state/StoreClock.h"

namespace {

// Every refusal in this file carries the same code, 1, and differs only in its message.
StoreReply refused(const QString &reason) { return StoreReply::refusal(1, reason); }

// The kind of claim the request names; none for one the store does not take.
std::optional<std::pair<bool, AfterSaleCases::Kind>> kindOf(const StoreRequest &request)
{
    const std::optional<qint64> status = request.integerParameter(QStringLiteral("applyStatus"));
    const std::optional<qint64> type = request.integerParameter(QStringLiteral("applyType"));
    // Both numbers are range-checked before the cast below, so a Kind is only ever built from 0, 1
    // or 2.
    if (!status || !type || *status < 0 || *status > 1 || *type < 0 || *type > 2) return std::nullopt;
    // applyStatus 0 means goods received, so the flag is the inverse of the number.
    const bool received = *status == 0;
    const auto kind = AfterSaleCases::Kind(*type);
    // Example: applyStatus 1 with applyType 2 passes the range check, but goods not received take
    // refunds only, so reasons gives none and the request is refused as a wrong type.
    if (!AfterSaleCases::reasons(received, kind)) return std::nullopt;
    return std::pair{received, kind};
}

}  // namespace

AfterSaleRoutes::AfterSaleRoutes(AfterSaleCases &cases, Orders &orders, Uploads &uploads,
                                 const Sessions &sessions, const StoreClock &clock)
    : m_cases(cases), m_orders(orders), m_uploads(uploads), m_sessions(sessions), m_clock(clock)
{
}

void AfterSaleRoutes::addTo(RouteTable &routes)
{
    const QString post = QStringLiteral("POST");
    routes.add(post, QStringLiteral("/payback/reasonList"),
               [this](const StoreRequest &request) { return reasonList(request); });
    // It decodes the claim's photos on the pictures' lane (SlowWork).
    routes.addMayRunAgain(post, QStringLiteral("/payback/apply"),
                          [this](const StoreRequest &request) { return apply(request); });
    routes.add(post, QStringLiteral("/payback/list"),
               [this](const StoreRequest &request) { return list(request); });
    routes.add(post, QStringLiteral("/payback/stepList"),
               [this](const StoreRequest &request) { return stepList(request); });
    routes.add(post, QStringLiteral("/payback/detail"),
               [this](const StoreRequest &request) { return detail(request); });
    routes.add(post, QStringLiteral("/payback/cancel"),
               [this](const StoreRequest &request) { return withdraw(request); });
    routes.add(post, QStringLiteral("/payback/sendMsg"),
               [this](const StoreRequest &request) { return message(request); });
}

StoreReply AfterSaleRoutes::reasonList(const StoreRequest &request)
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    const auto kind = kindOf(request);
    if (!kind) return refused(QStringLiteral("售后类型不正确"));
    QJsonArray list;
    const auto reasons = AfterSaleCases::reasons(kind->first, kind->second);
    // kindOf has already turned away any kind with no reasons, so this optional always holds a
    // list here.
    for (const AfterSaleCases::Reason &reason : *reasons)
        list.append(
            QJsonObject{{QStringLiteral("reason"), reason.reason}, {QStringLiteral("title"), reason.title}});
    return StoreReply::success({{QStringLiteral("result"), list}});
}

QString AfterSaleRoutes::claimProblem(const Orders::Order &order, const Orders::Line &line,
                                      bool goodsReceived) const
{
    using State = Orders::State;
    const bool shipped = order.state == State::Shipped;
    // Received and Reviewed orders both count as goods in hand, and both start the seven-day
    // window.
    const bool received = order.state == State::Received || order.state == State::Reviewed;
    // The client offers both answers for any order it shows the button for; say which one fits.
    if (goodsReceived && order.state == State::Paid) return QStringLiteral("订单还未发货，请选择“未收到货”");
    if (!goodsReceived && received) return QStringLiteral("订单已签收，请选择“已收到货”");
    // Goods received may be claimed once the order is Shipped, Received or Reviewed; goods not
    // received once it is Paid or Shipped. Any other state falls here. The checks run in order, so
    // the hint to pick the other answer wins over this message.
    if (goodsReceived ? !(shipped || received) : !(shipped || order.state == State::Paid))
        return QStringLiteral("订单当前不能申请售后");
    // Only received orders have a window, counted from receivedAt: received at T, a claim at T
    // plus seven days plus 1 ms is refused, while a shipped order is never refused here.
    if (received && m_clock.nowMs() > order.receivedAt + kClaimWindowMs)
        return QStringLiteral("已超过七天售后期限");
    // backapp is only consulted for goods received; a claim of goods not received goes ahead for
    // any line.
    if (goodsReceived && !line.backapp) return QStringLiteral("此商品不支持售后");
    // An open or approved case blocks a second one, and a refunded line can never be claimed
    // again, whatever the order's state.
    if (m_cases.hasCaseUnderWay(line.id)) return QStringLiteral("该商品已有处理中的售后申请");
    if (m_cases.refunded(line.id)) return QStringLiteral("该商品已退款");
    return {};
}

StoreReply AfterSaleRoutes::apply(const StoreRequest &request)
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    const auto kind = kindOf(request);
    if (!kind) return refused(QStringLiteral("售后类型不正确"));
    const auto [goodsReceived, claimKind] = *kind;
    const std::optional<qint64> orderId = request.integerParameter(QStringLiteral("orderId"));
    // find takes the user id, so another shopper's order reads as no such line, the same as a
    // wrong id; a missing productId looks up product 0.
    std::optional<Orders::Order> order = orderId ? m_orders.find(*user.id, *orderId) : std::nullopt;
    const Orders::Line *line =
        order ? order->line(request.integerParameter(QStringLiteral("productId")).value_or(0),
                            request.text(QStringLiteral("skuHash")))
              : nullptr;
    if (!line) return refused(QStringLiteral("订单中没有这件商品"));
    if (const QString problem = claimProblem(*order, *line, goodsReceived); !problem.isEmpty())
        return refused(problem);

    const std::optional<qint64> count = request.integerParameter(QStringLiteral("count"));
    // The count may be any part of the line: for a line of 3, counts 1 to 3 pass and 0 or 4 are
    // refused.
    if (!count || *count < 1 || *count > line->count) return refused(QStringLiteral("申请数量不正确"));
    const QString reason = request.text(QStringLiteral("reason"));
    // Own words count only for a refund only; they must not be blank, must be at most 40
    // characters counted before trimming, and must not be the placeholder text itself.
    const bool ownWords = claimKind == AfterSaleCases::Kind::RefundOnly && !reason.trimmed().isEmpty() &&
                          reason.size() <= kMaxOwnReasonLength && reason != QStringLiteral("请选择原因");
    if (!AfterSaleCases::knownReason(reason) && !ownWords) return refused(QStringLiteral("请选择原因"));
    const QString description = request.text(QStringLiteral("description"));
    // Lengths here are QString sizes, that is, UTF-16 code units.
    if (description.isEmpty() || description.size() > kMaxTextLength)
        return refused(QStringLiteral("申请描述应在1到%1个字之间").arg(kMaxTextLength));
    QString phone = request.text(QStringLiteral("mobilephone")).trimmed();
    // An empty phone falls back to the order's address, and the 20-character limit then applies to
    // whichever number is kept.
    if (phone.isEmpty()) phone = order->address.mobilephone;
    if (phone.size() > 20) return refused(QStringLiteral("联系电话不正确"));
    QString problem;
    // Photos are read last, so a refused field is reported before anything is done with the
    // upload; keep fills problem when it refuses.
    const std::optional<QStringList> photos =
        m_uploads.keep(request, QStringLiteral("files"), kMaxPhotos, *user.id, &problem);
    if (!photos) return refused(problem);

    // ClaimAmounts prices the claimed count of the line within the order: paidFen is what the
    // order charged for it, and goodsFen is that part without the postage.
    const ClaimAmounts amounts = ClaimAmounts::of(*order, *line, int(*count));
    AfterSaleCases::Case draft;
    draft.userId = *user.id;
    draft.orderId = order->id;
    draft.lineId = line->id;
    draft.kind = claimKind;
    draft.goodsReceived = goodsReceived;
    draft.reason = reason;
    draft.description = description;
    draft.count = int(*count);
    draft.paidFen = amounts.paidFen();
    // Goods the shopper received come back without their postage; an exchange gives nothing back.
    draft.refundFen = claimKind == AfterSaleCases::Kind::Exchange ? 0
                      : goodsReceived                             ? amounts.goodsFen()
                                                                  : amounts.paidFen();
    draft.mobilephone = phone;
    draft.photos = *photos;
    // open writes the case with its first steps and returns it with the id and applySn the reply
    // needs.
    const AfterSaleCases::Case made = m_cases.open(draft, *order);
    return StoreReply::success({{QStringLiteral("id"), made.id}, {QStringLiteral("applySn"), made.applySn}});
}

QJsonObject AfterSaleRoutes::caseFields(const AfterSaleCases::Case &shown, const QString &origin) const
{
    // Values go back in the request's own terms: applyStatus 0 for goods received, source 1 for a
    // case the store started, and prices turned from fen into yuan.
    QJsonObject fields{{QStringLiteral("id"), shown.id},
                       {QStringLiteral("orderId"), shown.orderId},
                       {QStringLiteral("applySn"), shown.applySn},
                       {QStringLiteral("applyType"), int(shown.kind)},
                       {QStringLiteral("applyStatus"), shown.goodsReceived ? 0 : 1},
                       {QStringLiteral("source"), shown.storeStarted ? 1 : 0},
                       {QStringLiteral("reason"), shown.reason},
                       {QStringLiteral("description"), shown.description},
                       {QStringLiteral("count"), shown.count},
                       {QStringLiteral("mobilephone"), shown.mobilephone},
                       {QStringLiteral("price"), platform::Money::ofFen(shown.paidFen).yuan()},
                       {QStringLiteral("paybackPrice"), platform::Money::ofFen(shown.refundFen).yuan()},
                       {QStringLiteral("stepName"), AfterSaleCases::stepName(shown)},
                       {QStringLiteral("stepContent"), shown.note},
                       {QStringLiteral("isFinish"), shown.finished() ? 1 : 0},
                       {QStringLiteral("createTime"), shown.createdAt},
                       {QStringLiteral("finishTime"), shown.finishedAt}};
    QJsonArray photos;
    // Photos are kept as names and turned into addresses against the request's origin.
    for (const QString &photo : shown.photos) photos.append(Uploads::address(origin, photo));
    fields.insert(QStringLiteral("imageUrls"), photos);
    // The order is read by id without the user, since the case is already the shopper's; if the
    // order or its line is gone, the reply simply lacks the product fields.
    const std::optional<Orders::Order> order = m_orders.byId(shown.orderId);
    if (const Orders::Line *line = order ? order->line(shown.lineId) : nullptr) {
        fields.insert(QStringLiteral("productId"), line->productId);
        fields.insert(QStringLiteral("title"), line->title);
        fields.insert(QStringLiteral("skuDesc"), line->skuDesc);
        fields.insert(QStringLiteral("imageUrl"), MediaRoutes::pictureAddress(origin, line->picture));
    }
    return fields;
}

StoreReply AfterSaleRoutes::list(const StoreRequest &request)
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    StoreReply refusal;
    // PageRequest fills refusal when the paging fields cannot be used.
    const std::optional<PageRequest> page = PageRequest::read(request, &refusal);
    if (!page) return refusal;
    QJsonArray cases;
    for (const AfterSaleCases::Case &shown : m_cases.page(*user.id, page->offset, page->size))
        cases.append(caseFields(shown, request.origin));
    return StoreReply::success({{QStringLiteral("result"), cases}});
}

std::optional<AfterSaleCases::Case> AfterSaleRoutes::shopperCase(const StoreRequest &request,
                                                                 const QString &idKey,
                                                                 StoreReply *refusal) const
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) {
        *refusal = user.refusal;
        return std::nullopt;
    }
    const std::optional<qint64> id = request.integerParameter(idKey);
    // find is scoped to the session user, so another shopper's case id reads as no case, the same
    // as a missing id.
    std::optional<AfterSaleCases::Case> found = id ? m_cases.find(*user.id, *id) : std::nullopt;
    if (!found) *refusal = refused(QStringLiteral("售后申请不存在"));
    return found;
}

StoreReply AfterSaleRoutes::stepList(const StoreRequest &request)
{
    StoreReply refusal;
    const std::optional<AfterSaleCases::Case> shown = shopperCase(request, QStringLiteral("id"), &refusal);
    if (!shown) return refusal;
    return StoreReply::success({{QStringLiteral("result"), caseFields(*shown, request.origin)},
                                {QStringLiteral("stepList"), m_cases.steps(shown->id)}});
}

StoreReply AfterSaleRoutes::detail(const StoreRequest &request)
{
    StoreReply refusal;
    const std::optional<AfterSaleCases::Case> shown = shopperCase(request, QStringLiteral("id"), &refusal);
    return shown ? StoreReply::success({{QStringLiteral("result"), caseFields(*shown, request.origin)}})
                 : refusal;
}

StoreReply AfterSaleRoutes::withdraw(const StoreRequest &request)
{
    StoreReply refusal;
    std::optional<AfterSaleCases::Case> shown = shopperCase(request, QStringLiteral("id"), &refusal);
    if (!shown) return refusal;
    if (shown->finished()) return refused(QStringLiteral("售后已结束"));
    // A refund the store started cannot be withdrawn; otherwise advance writes the withdrawal step
    // in the usual words and frees the line.
    if (shown->storeStarted) return refused(QStringLiteral("如梵君发起的退款不能撤销"));
    m_cases.advance(*shown, AfterSaleCases::State::Withdrawn);
    return StoreReply::success();
}

StoreReply AfterSaleRoutes::message(const StoreRequest &request)
{
    StoreReply refusal;
    // This call names the case by payUserId rather than id.
    const std::optional<AfterSaleCases::Case> shown =
        shopperCase(request, QStringLiteral("payUserId"), &refusal);
    if (!shown) return refusal;
    if (shown->finished()) return refused(QStringLiteral("售后已结束"));
    const QString text = request.text(QStringLiteral("userStepContent"));
    if (text.isEmpty() || text.size() > kMaxTextLength)
        return refused(QStringLiteral("留言应在1到%1个字之间").arg(kMaxTextLength));
    // A message is only a step on the shopper's side; the case keeps its state.
    m_cases.addStep(*shown, AfterSaleCases::Side::Shopper, QStringLiteral("我的留言"), text);
    return StoreReply::success();
}
