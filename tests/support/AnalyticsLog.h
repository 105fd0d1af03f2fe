#pragma once

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "platform/services/AnalyticsReporter.h"

// The names of the analytics events ("Login") and page begins ("pageBegin:MyView") and ends
// ("pageEnd:MyView") recorded so far, in order.
inline QStringList recordedAnalytics()
{
    QFile file(platform::AnalyticsReporter::logFilePath());
    QStringList names;
    if (!file.open(QIODevice::ReadOnly)) return names;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QJsonObject entry = QJsonDocument::fromJson(line).object();
        const QString kind = entry.value(QStringLiteral("kind")).toString();
        if (kind == QLatin1String("event")) {
            names << entry.value(QStringLiteral("name")).toString();
        } else if (kind == QLatin1String("pageBegin") || kind == QLatin1String("pageEnd")) {
            names << kind + QLatin1Char(':') + entry.value(QStringLiteral("page")).toString();
        }
    }
    return names;
}
