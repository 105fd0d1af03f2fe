#pragma once

#include <QByteArray>
#include <QString>

#include "platform/foundation/Value.h"

// The idempotency key of a purchase, sent as `requestId` on the first line of /order/add and
// /order/add/v3: the store answers a key it has seen with the orders it made for it, so a second tap,
// or a retry after an answer that was lost, never buys twice. The key stays the same while the lines,
// the address and the note stay the same, and is new once any of them changes.
class PurchaseKey {
public:
    // The key for a creation call with these lines (without `requestId`).
    QString keyFor(const platform::Value &lines);
    // Forgets the key: the next call, even with the same lines, is a new purchase (the shopper buys the
    // same again after the first order lapsed).
    void renew();

private:
    QByteArray m_fingerprint;
    QString m_key;
};
