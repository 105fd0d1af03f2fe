#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "ordering/Orders.h"

class StateDatabase;
class StoreClock;

// The after-sale cases in the state: a claim on one line of an order (return and refund, refund only,
// or exchange; goods received or not), with its photos and its steps. A case is open until the
// store's staff approve it; an approved case ends refunded (or, for an exchange, exchanged); either may
// instead end rejected, and the shopper may withdraw it until it ends. Each line has at most one case
// under way; its order shows "申请售后" meanwhile, and "已退款" once every line is refunded. The store
// may also refund a line of its own accord.
class AfterSaleCases {
public:
    enum class Kind { ReturnAndRefund = 0, RefundOnly = 1, Exchange = 2 };
    enum class State { Open, Approved, Refunded, Exchanged, Rejected, Withdrawn };
    // Which side a step is drawn on.
    enum class Side { Store = 0, Shopper = 1 };

    struct Case {
        qint64 id = 0;
        qint64 userId = 0;
        qint64 orderId = 0;
        qint64 lineId = 0;
        QString applySn;
        Kind kind = Kind::RefundOnly;
        bool goodsReceived = true;
        bool storeStarted = false;
        QString reason;
        QString description;
        int count = 0;
        qint64 paidFen = 0;
        qint64 refundFen = 0;
        QString mobilephone;
        State state = State::Open;
        qint64 createdAt = 0;
        qint64 finishedAt = 0;
        QString note;        // where the case stands, in the words of its latest step
        QStringList photos;  // uploads

        bool finished() const { return state != State::Open && state != State::Approved; }
    };
    struct Reason {
        QString reason;
        QString title;  // the hint under the reason
    };

    AfterSaleCases(StateDatabase &database, const StoreClock &clock, Orders &orders);

    void createTables();

    // The reasons a shopper may give for a kind of claim; none for a kind the store does not take.
    static std::optional<std::vector<Reason>> reasons(bool goodsReceived, Kind kind);
    static bool knownReason(const QString &reason);

    // The case under way on the line, if any; whether the line was refunded.
    bool hasCaseUnderWay(qint64 lineId) const;
    bool refunded(qint64 lineId) const;

    // A new case of `draft`'s fields, with its first steps; returns it with its id and number.
    Case open(Case draft, Orders::Order &order);
    std::optional<Case> find(qint64 userId, qint64 caseId) const;
    std::optional<Case> byId(qint64 caseId) const;
    // `size` of the user's cases from `offset` on, newest first.
    std::vector<Case> page(qint64 userId, qint64 offset, qint64 size) const;

    void addStep(const Case &shown, Side side, const QString &name, const QString &content);
    // Moves the case on, with the step that says so (`note`, or the usual words); ending it frees its
    // line and may refund the order.
    void advance(Case &shown, State state, const QString &note = {});

    // What the shopper reads of a case: the name of the step it reached.
    static QString stepName(const Case &shown);
    QJsonArray steps(qint64 caseId) const;

private:
    static QString usualNote(const Case &shown);
    std::vector<Case> cases(const QString &where, const QVariantList &parameters) const;

    StateDatabase &m_database;
    const StoreClock &m_clock;
    Orders &m_orders;
};
