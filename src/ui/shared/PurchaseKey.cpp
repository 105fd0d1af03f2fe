/*
 * Hands out a purchase key that stays the same while the lines' JSON hashes the same.
 */
#include "ui/shared/PurchaseKey.h"

#include <QCryptographicHash>
#include <QUuid>

QString PurchaseKey::keyFor(const platform::Value &lines)
{
    const QByteArray fingerprint = QCryptographicHash::hash(lines.toJson(), QCryptographicHash::Sha256);
    // A fresh UUID comes when there is no key (the first call, or after renew) or the hash
    // differs.
    if (m_key.isEmpty() || fingerprint != m_fingerprint) {
        m_fingerprint = fingerprint;
        m_key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    return m_key;
}

void PurchaseKey::renew() { m_key.clear(); }
