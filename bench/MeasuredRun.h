#pragma once

// What the measured runs against the local store share: the client's settings pointed at the store,
// whether a view still waits for its picture, and the resident memory of a process together with the
// processes it started (the browser engine draws and runs scripts in helper processes).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>

#include "platform/services/Settings.h"
#include "platform/ui/ImageView.h"

namespace benchsupport {

// A settings file in `folder` whose data lives there too and whose every service host is `origin`.
inline QString settingsFileFor(const QString &origin, const QTemporaryDir &folder,
                               const QString &paymentAggregatorKey = {})
{
    platform::Settings settings = platform::Settings::defaults();
    settings.dataFolder = folder.filePath(QStringLiteral("data"));
    settings.deviceIdentifierFile = folder.filePath(QStringLiteral("device/identifier"));
    for (QString *host : {&settings.hosts.mainApi, &settings.hosts.cartApi, &settings.hosts.searchApi,
                          &settings.hosts.promotionApi, &settings.hosts.webSite, &settings.hosts.helpPages,
                          &settings.hosts.storeLookup})
        *host = origin;
    if (!paymentAggregatorKey.isEmpty()) settings.keys.paymentAggregatorKey = paymentAggregatorKey;
    const QString path = folder.filePath(QStringLiteral("settings.json"));
    settings.save(path);
    return path;
}

// Whether `view` or a view inside it still waits for its picture.
inline bool awaitsPicture(const platform::View &view)
{
    const auto *picture = dynamic_cast<const platform::ImageView *>(&view);
    if (picture && picture->isLoading()) return true;
    return std::any_of(view.subviews().begin(), view.subviews().end(),
                       [](const auto &subview) { return awaitsPicture(*subview); });
}

// Resident kilobytes of `pid` and its descendants, from /proc.
inline long treeResidentKb(int pid)
{
    std::map<int, int> parents;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numeric = false;
        const int child = entry.toInt(&numeric);
        if (!numeric) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(child));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        parents[child] = fields.value(1).toInt();
    }
    const std::function<bool(int)> descends = [&](int candidate) {
        for (int at = candidate; at > 1; at = parents.count(at) ? parents[at] : 0)
            if (at == pid) return true;
        return false;
    };
    long total = 0;
    for (const auto &[process, parent] : parents) {
        if (!descends(process)) continue;
        QFile status(QStringLiteral("/proc/%1/status").arg(process));
        if (!status.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:")) total += line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return total;
}

}  // namespace benchsupport
