/*
 * Logs each code and keeps only the newest message per number, with send and lastTo both holding
 * m_mutex.
 */
#include "accounts/SmsGateway.h"

#include <QMutexLocker>

void SmsGateway::send(const QString &mobilephone, const Message &message, qint64 lifetimeMinutes)
{
    qInfo("local store: SMS to %s: 您的验证码是 %s，%lld 分钟内有效", qPrintable(mobilephone),
          qPrintable(message.code), lifetimeMinutes);
    constexpr qint64 kKeptMs = 24 * 3600 * 1000;
    const QMutexLocker lock(&m_mutex);
    // Pruning runs only on a send and measures a day back from the new message's sentAt, not from
    // the clock.
    m_lastTo.removeIf(
        [&message](const auto &sent) { return sent.value().sentAt < message.sentAt - kKeptMs; });
    m_lastTo.insert(mobilephone, message);
}

std::optional<SmsGateway::Message> SmsGateway::lastTo(const QString &mobilephone) const
{
    const QMutexLocker lock(&m_mutex);
    const auto found = m_lastTo.constFind(mobilephone);
    if (found == m_lastTo.cend()) return std::nullopt;
    return *found;
}
