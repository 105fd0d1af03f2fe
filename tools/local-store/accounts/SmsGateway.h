#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>

// The stand-in for the SMS gateway: it "sends" a code by writing the message to the store's log, where
// the shopper at the desk reads it, and keeps the newest message to each number in memory, which the
// staff read through GET /_store/sms. Like a real gateway it is no part of the store's state: the state
// keeps only digests of the codes, and a restart forgets what was sent. It keeps a day of messages.
class SmsGateway {
public:
    struct Message {
        QString code;
        QString purpose;
        qint64 sentAt = 0;  // ms since 1970
    };

    void send(const QString &mobilephone, const Message &message, qint64 lifetimeMinutes);
    std::optional<Message> lastTo(const QString &mobilephone) const;

private:
    mutable QMutex m_mutex;
    QHash<QString, Message> m_lastTo;
};
