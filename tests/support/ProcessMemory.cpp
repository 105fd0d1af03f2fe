/*
 * Reads one field of /proc/self/status as bytes.
 */
#include "support/ProcessMemory.h"

#include <QByteArray>
#include <QFile>
#include <QList>

qint64 residentBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            // "VmRSS:\t  1234 kB" leaves "1234" after the name and spaces, times 1024: 1263616
            // bytes.
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong() * 1024;
        }
    }
    return -1;
}
