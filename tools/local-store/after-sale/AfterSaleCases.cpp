/*
 * Stores after-sale cases on order lines in three tables: the case itself, its photos in order,
 * and a timeline of steps. open numbers and writes a new case with its photos and opening steps,
 * and counts one open claim on the order. advance moves a case to another state and adds a step.
 * When the case finishes, advance gives the claim back and marks the order Refunded once every
 * line has a refunded case. Every read goes through cases(), which builds each Case from kColumns
 * and loads its photos. The reasons offered are fixed lists chosen by kind and by whether the
 * goods arrived.
 */
#include "after-sale/AfterSaleCases.h"

#include <QDateTime>
#include <QJsonObject>

#include "platform/foundation/Money.h"

#include "state/StateDatabase.h"
#include "state/StoreClock.h"

namespace {

// These 18 columns must stay in this order, since the INSERT in open binds its values by position
// and cases() reads each row by index.
const QString kColumns = QStringLiteral(
    "id, user_id, order_id, line_id, apply_sn, kind, goods_received, store_started, reason, description, "
    "count, paid_fen, refund_fen, mobilephone, state, created_at, finished_at, note");

// Gives the kind's name for the shopper's submission step, and an empty text for a value outside
// the enum.
QString kindName(AfterSaleCases::Kind kind)
{
    switch (kind) {
        case AfterSaleCases::Kind::ReturnAndRefund:
            return QStringLiteral("退货退款");
        case AfterSaleCases::Kind::RefundOnly:
            return QStringLiteral("退款");
        case AfterSaleCases::Kind::Exchange:
            return QStringLiteral("换货");
    }
    return {};
}

}  // namespace

AfterSaleCases::AfterSaleCases(StateDatabase &database, const StoreClock &clock, Orders &orders)
    : m_database(database), m_clock(clock), m_orders(orders)
{
}

void AfterSaleCases::createTables()
{
    // Amounts are whole fen, finished_at stays 0 until the case finishes, and deleting the user
    // deletes the case.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS after_sale_cases ("
                       " id INTEGER PRIMARY KEY,"
                       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                       " order_id INTEGER NOT NULL,"
                       " line_id INTEGER NOT NULL,"
                       " apply_sn TEXT NOT NULL UNIQUE,"
                       " kind INTEGER NOT NULL,"
                       " goods_received INTEGER NOT NULL,"
                       " store_started INTEGER NOT NULL,"
                       " reason TEXT NOT NULL,"
                       " description TEXT NOT NULL,"
                       " count INTEGER NOT NULL,"
                       " paid_fen INTEGER NOT NULL,"
                       " refund_fen INTEGER NOT NULL,"
                       " mobilephone TEXT NOT NULL,"
                       " state INTEGER NOT NULL,"
                       " created_at INTEGER NOT NULL,"
                       " finished_at INTEGER NOT NULL DEFAULT 0,"
                       " note TEXT NOT NULL)"));
    // Serves page(), which filters by user and sorts by creation time.
    m_database.execute(QStringLiteral(
        "CREATE INDEX IF NOT EXISTS after_sale_cases_by_user ON after_sale_cases (user_id, created_at)"));
    // Photos are keyed by case and position, which keeps their order, and they go with their case.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS after_sale_photos ("
                       " case_id INTEGER NOT NULL REFERENCES after_sale_cases(id) ON DELETE CASCADE,"
                       " position INTEGER NOT NULL,"
                       " upload TEXT NOT NULL,"
                       " PRIMARY KEY (case_id, position))"));
    // AUTOINCREMENT ids grow with each insert, so listing by id gives the steps in the order they
    // were added.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS after_sale_steps ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " case_id INTEGER NOT NULL REFERENCES after_sale_cases(id) ON DELETE CASCADE,"
                       " side INTEGER NOT NULL,"
                       " name TEXT NOT NULL,"
                       " content TEXT NOT NULL,"
                       " created_at INTEGER NOT NULL)"));
}

// Each Reason pairs a reason with a hint, where an empty hint means none. Before the goods arrive
// only a plain refund has reasons, and any other kind gets none.
std::optional<std::vector<AfterSaleCases::Reason>> AfterSaleCases::reasons(bool goodsReceived, Kind kind)
{
    const Reason quality{QStringLiteral("商品质量问题"), QStringLiteral("请上传能看清问题的照片")};
    const Reason other{QStringLiteral("其他"), QString()};
    if (!goodsReceived) {
        if (kind != Kind::RefundOnly) return std::nullopt;
        return std::vector<Reason>{
            {QStringLiteral("未按约定时间发货"), QString()},
            {QStringLiteral("快递一直未送到"), QStringLiteral("请在描述中说明最后一条物流信息")},
            {QStringLiteral("不想要了"), QString()},
            other};
    }
    switch (kind) {
        case Kind::ReturnAndRefund:
            return std::vector<Reason>{
                {QStringLiteral("七天无理由退货"), QStringLiteral("商品需保持完好，不影响二次销售")},
                quality,
                {QStringLiteral("商品与描述不符"), QStringLiteral("请在描述中说明不符之处")},
                {QStringLiteral("发错货"), QStringLiteral("请上传收到的商品和包装的照片")},
                other};
        case Kind::RefundOnly:
            return std::vector<Reason>{
                {QStringLiteral("商品破损或少件"), QStringLiteral("请上传破损处或全部商品的照片")},
                quality,
                {QStringLiteral("与卖家协商一致退款"), QString()},
                other};
        case Kind::Exchange:
            return std::vector<Reason>{
                {QStringLiteral("尺码不合适"), QStringLiteral("请在描述中写明要换的尺码")},
                {QStringLiteral("颜色或款式不喜欢"), QString()},
                quality,
                other};
    }
    // Reached only for a kind outside the enum.
    return std::nullopt;
}

bool AfterSaleCases::knownReason(const QString &reason)
{
    // A reason of any kind is taken: the form keeps the reason chosen when the shopper changes the kind.
    for (const bool received : {true, false}) {
        for (const Kind kind : {Kind::ReturnAndRefund, Kind::RefundOnly, Kind::Exchange}) {
            const std::vector<Reason> known = reasons(received, kind).value_or(std::vector<Reason>());
            for (const Reason &one : known) {
                if (one.reason == reason) return true;
            }
        }
    }
    return false;
}

// A case is under way while it is Open or Approved, so finished cases of the line do not count.
bool AfterSaleCases::hasCaseUnderWay(qint64 lineId) const
{
    return m_database
        .value(QStringLiteral("SELECT 1 FROM after_sale_cases WHERE line_id = ? AND state IN (?, ?)"),
               {lineId, int(State::Open), int(State::Approved)})
        .isValid();
}

// True when any case of the line ended Refunded.
bool AfterSaleCases::refunded(qint64 lineId) const
{
    return m_database
        .value(QStringLiteral("SELECT 1 FROM after_sale_cases WHERE line_id = ? AND state = ?"),
               {lineId, int(State::Refunded)})
        .isValid();
}

AfterSaleCases::Case AfterSaleCases::open(Case draft, Orders::Order &order)
{
    const qint64 now = m_clock.nowMs();
    // The next id is one above the largest so far, and 5001 when the table is empty.
    draft.id = m_database.value(QStringLiteral("SELECT COALESCE(MAX(id), 5000) + 1 FROM after_sale_cases"))
                   .toLongLong();
    // The number is "SH", the day of now as eight digits, then the id padded with zeros to six: id
    // 5001 gives "005001". An id of seven digits or more is written whole.
    draft.applySn = QStringLiteral("SH") +
                    QDateTime::fromMSecsSinceEpoch(now).toString(QStringLiteral("yyyyMMdd")) +
                    QStringLiteral("%1").arg(draft.id, 6, 10, QLatin1Char('0'));
    draft.createdAt = now;
    // The store's own refund needs no approval.
    draft.state = draft.storeStarted ? State::Approved : State::Open;
    // The store's own refund gets a note naming the reason and the refund in yuan, and any other
    // case gets its state's usual note.
    draft.note = draft.storeStarted ? QStringLiteral("退款原因：%1。退款%2元将原路退回")
                                          .arg(draft.reason, platform::Money::ofFen(draft.refundFen).yuan())
                                    : usualNote(draft);
    // finished_at starts at 0, and the state and note are the ones chosen above.
    m_database.execute(
        QStringLiteral(
            "INSERT INTO after_sale_cases (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(kColumns),
        {draft.id, draft.userId, draft.orderId, draft.lineId, draft.applySn, int(draft.kind),
         draft.goodsReceived, draft.storeStarted, draft.reason, draft.description, draft.count, draft.paidFen,
         draft.refundFen, draft.mobilephone, int(draft.state), now, 0, draft.note});
    // A photo's position is its index in draft.photos, which cases() reads back in the same order.
    for (qsizetype i = 0; i < draft.photos.size(); ++i)
        m_database.execute(
            QStringLiteral("INSERT INTO after_sale_photos (case_id, position, upload) VALUES (?, ?, ?)"),
            {draft.id, i, draft.photos[i]});
    // The claim counted here is given back by advance when the case finishes.
    m_orders.changeOpenClaims(order, 1);
    // The store's own refund gets one step from the store. A shopper's case gets two steps: the
    // submission, then the store's step for the Open state.
    if (draft.storeStarted) {
        addStep(draft, Side::Store, QStringLiteral("如梵君为您发起退款"), draft.note);
    } else {
        addStep(draft, Side::Shopper, QStringLiteral("提交申请"),
                QStringLiteral("您提交了%1申请，原因：%2").arg(kindName(draft.kind), draft.reason));
        addStep(draft, Side::Store, stepName(draft), draft.note);
    }
    // The returned draft carries the id, number, creation time, state and note that were filled in
    // above.
    return draft;
}

std::optional<AfterSaleCases::Case> AfterSaleCases::find(qint64 userId, qint64 caseId) const
{
    // find matches only the user's own case, while byId below matches a case of any user.
    std::vector<Case> found = cases(QStringLiteral("id = ? AND user_id = ?"), {caseId, userId});
    return found.empty() ? std::nullopt : std::optional<Case>(std::move(found.front()));
}

std::optional<AfterSaleCases::Case> AfterSaleCases::byId(qint64 caseId) const
{
    std::vector<Case> found = cases(QStringLiteral("id = ?"), {caseId});
    return found.empty() ? std::nullopt : std::optional<Case>(std::move(found.front()));
}

std::vector<AfterSaleCases::Case> AfterSaleCases::page(qint64 userId, qint64 offset, qint64 size) const
{
    // Newest first, with the higher id first within the same millisecond. The ORDER, LIMIT and
    // OFFSET ride in the where text that cases() places after WHERE.
    return cases(QStringLiteral("user_id = ? ORDER BY created_at DESC, id DESC LIMIT ? OFFSET ?"),
                 {userId, size, offset});
}

// where is placed into the SQL as text, and only the values in parameters are bound.
std::vector<AfterSaleCases::Case> AfterSaleCases::cases(const QString &where,
                                                        const QVariantList &parameters) const
{
    std::vector<Case> found;
    for (const StateDatabase::Row &row : m_database.query(
             QStringLiteral("SELECT %1 FROM after_sale_cases WHERE %2").arg(kColumns, where), parameters)) {
        // The initialiser follows Case's member order and kColumns' indexes, with photos left
        // empty to be filled below.
        Case shown{row[0].toLongLong(),
                   row[1].toLongLong(),
                   row[2].toLongLong(),
                   row[3].toLongLong(),
                   row[4].toString(),
                   Kind(row[5].toInt()),
                   row[6].toBool(),
                   row[7].toBool(),
                   row[8].toString(),
                   row[9].toString(),
                   row[10].toInt(),
                   row[11].toLongLong(),
                   row[12].toLongLong(),
                   row[13].toString(),
                   State(row[14].toInt()),
                   row[15].toLongLong(),
                   row[16].toLongLong(),
                   row[17].toString(),
                   {}};
        // Each case's photos are read with a query of their own, in position order.
        for (const StateDatabase::Row &photo : m_database.query(
                 QStringLiteral("SELECT upload FROM after_sale_photos WHERE case_id = ? ORDER BY position"),
                 {shown.id}))
            shown.photos.append(photo[0].toString());
        found.push_back(std::move(shown));
    }
    return found;
}

void AfterSaleCases::addStep(const Case &shown, Side side, const QString &name, const QString &content)
{
    m_database.execute(
        QStringLiteral("INSERT INTO after_sale_steps (case_id, side, name, content, created_at) "
                       "VALUES (?, ?, ?, ?, ?)"),
        {shown.id, int(side), name, content, m_clock.nowMs()});
}

void AfterSaleCases::advance(Case &shown, State state, const QString &note)
{
    shown.state = state;
    // An empty note gives the new state's usual note.
    shown.note = note.isEmpty() ? usualNote(shown) : note;
    // finishedAt is stamped only when the case finishes, and otherwise the stored value is written
    // back unchanged.
    if (shown.finished()) shown.finishedAt = m_clock.nowMs();
    m_database.execute(
        QStringLiteral("UPDATE after_sale_cases SET state = ?, finished_at = ?, note = ? WHERE id = ?"),
        {int(state), shown.finishedAt, shown.note, shown.id});
    // Only a withdrawal is recorded as the shopper's step, and every other change as the store's.
    addStep(shown, state == State::Withdrawn ? Side::Shopper : Side::Store, stepName(shown), shown.note);
    if (!shown.finished()) return;
    std::optional<Orders::Order> order = m_orders.byId(shown.orderId);
    // Without the order, the claim and the order's state are left as they are.
    if (!order) return;
    m_orders.changeOpenClaims(*order, -1);
    bool everyLineRefunded = true;
    // An order is marked Refunded only when each of its lines has a refunded case. An order with
    // no lines passes this loop as well.
    for (const Orders::Line &line : order->lines) everyLineRefunded = everyLineRefunded && refunded(line.id);
    if (everyLineRefunded) m_orders.setState(*order, Orders::State::Refunded);
}

// Names the step for the case's current state. For Approved the name depends on whether the store
// started the case and on whether it is a plain refund.
QString AfterSaleCases::stepName(const Case &shown)
{
    switch (shown.state) {
        case State::Open:
            return QStringLiteral("等待审核");
        case State::Approved:
            if (shown.storeStarted) return QStringLiteral("退款处理中");
            return shown.kind == Kind::RefundOnly ? QStringLiteral("审核通过，等待退款")
                                                  : QStringLiteral("审核通过，请寄回商品");
        case State::Refunded:
            return QStringLiteral("退款成功");
        case State::Exchanged:
            return QStringLiteral("换货完成");
        case State::Rejected:
            return QStringLiteral("审核未通过");
        case State::Withdrawn:
            return QStringLiteral("已撤销");
    }
    return {};
}

// The note shown when no other is given. For Refunded it states refundFen in yuan.
QString AfterSaleCases::usualNote(const Case &shown)
{
    switch (shown.state) {
        case State::Open:
            return QStringLiteral("您的申请已提交，如梵君将在1个工作日内处理");
        case State::Approved:
            return shown.kind == Kind::RefundOnly
                       ? QStringLiteral("申请已通过，退款将在1至3个工作日内原路退回")
                       : QStringLiteral(
                             "申请已通过，请将商品寄回：浙江省杭州市西湖区文三路 90 号 如梵售后中心");
        case State::Refunded:
            return QStringLiteral("退款%1元已原路退回，请注意查收")
                .arg(platform::Money::ofFen(shown.refundFen).yuan());
        case State::Exchanged:
            return QStringLiteral("新商品已寄出，请注意查收");
        case State::Rejected:
            return QStringLiteral("经核实，本次申请不符合售后条件");
        case State::Withdrawn:
            return QStringLiteral("您已撤销本次售后申请");
    }
    return {};
}

// Lists the case's steps in the order they were added, with the side written as its integer under
// "source".
QJsonArray AfterSaleCases::steps(qint64 caseId) const
{
    QJsonArray list;
    for (const StateDatabase::Row &row :
         m_database.query(QStringLiteral("SELECT side, name, content, created_at FROM after_sale_steps WHERE "
                                         "case_id = ? ORDER BY id"),
                          {caseId}))
        list.append(QJsonObject{{QStringLiteral("source"), row[0].toInt()},
                                {QStringLiteral("userStepName"), row[1].toString()},
                                {QStringLiteral("userStepContent"), row[2].toString()},
                                {QStringLiteral("createTime"), row[3].toLongLong()}});
    return list;
}
