#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects what the code logs (qDebug to qCritical) while it lives, in place of printing it, so that
// a test can check that the operator was told.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    const QStringList &messages() const { return m_messages; }
    // Whether some message contains every one of `parts`.
    bool has(std::initializer_list<QString> parts) const;

private:
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message);

    QStringList m_messages;
    QtMessageHandler m_previous;
};
