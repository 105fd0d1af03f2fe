#pragma once

// The local store in a process of its own, so that what a measured run counts of its own process is the
// client's or the load's alone: started on a fresh state folder and a free port, its log in a file
// there, stopped when this ends.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <string>

namespace benchsupport {

class StoreProcess {
public:
    // `program` empty: the ruva-local-store beside this program. `options` go after the port, the state
    // folder and --reset (--data DIR, --quick-hash).
    explicit StoreProcess(const QString &program = {}, const QStringList &options = {})
    {
        m_process.setProgram(program.isEmpty() ? QCoreApplication::applicationDirPath() +
                                                     QStringLiteral("/ruva-local-store")
                                               : program);
        m_process.setArguments(QStringList{"--port", "0", "--state", m_state.path(), "--reset"} + options);
        m_process.setStandardErrorFile(logPath());
        m_process.start();
        // Its first line names the address it serves.
        while (m_process.waitForReadyRead(30'000)) {
            const QByteArray line = m_process.readLine();
            const qsizetype at = line.indexOf("http://127.0.0.1:");
            if (at >= 0) {
                m_port = quint16(line.mid(at + 17).trimmed().toUInt());
                return;
            }
        }
    }
    ~StoreProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(10'000)) m_process.kill();
    }
    StoreProcess(const StoreProcess &) = delete;
    StoreProcess &operator=(const StoreProcess &) = delete;

    // 0 when the store did not start.
    quint16 port() const { return m_port; }
    QString origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
    int pid() const { return int(m_process.processId()); }
    QString statePath() const { return m_state.path(); }

    // The staff's key the store made in its state folder; empty for a store that asks for none.
    std::string staffKey() const { return stateFile("staff.key").toStdString(); }
    // The key the store's payment aggregator signs its notices with, from its state folder.
    QString paymentAggregatorKey() const { return QString::fromUtf8(stateFile("payment-aggregator.key")); }

    // The SMS codes the store has written to its log so far, by number.
    std::map<QString, QString> codes() const
    {
        static const QRegularExpression sms(QStringLiteral("SMS to (\\d+): \\D*(\\d+)"));
        QFile log(logPath());
        log.open(QIODevice::ReadOnly);
        std::map<QString, QString> codes;
        for (auto match = sms.globalMatch(QString::fromUtf8(log.readAll())); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            codes[found.captured(1)] = found.captured(2);
        }
        return codes;
    }

private:
    QString logPath() const { return m_state.filePath("store.log"); }
    QByteArray stateFile(const char *name) const
    {
        QFile file(m_state.filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    }

    QTemporaryDir m_state;
    QProcess m_process;
    quint16 m_port = 0;
};

}  // namespace benchsupport
