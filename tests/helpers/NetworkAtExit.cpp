// Leaves a request and a picture download open against a server that never answers, then returns from
// main. Its last act, once the application object has begun to go, is to look for network threads
// still running: from then on an event one of them delivers finds no application and crashes the
// process. Exits with 1, naming them, when it finds any.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QThread>

#include <cstdio>
#include <cstdlib>

#include "platform/http/HttpClient.h"
#include "platform/media/ImageLoader.h"

#include "support/Pump.h"

namespace {

// Qt names a network manager's thread "QNetworkAccessManager thread"; Linux keeps 15 bytes of it.
QStringList networkThreads()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    QStringList found;
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("QNetworkAccess")) found << task;
    }
    return found;
}

// A stopped thread may still be leaving the system for a moment; one that runs on never does.
void failOnNetworkThreads()
{
    const QDeadlineTimer bound(5000);
    QStringList running = networkThreads();
    while (!running.isEmpty() && !bound.hasExpired()) {
        QThread::yieldCurrentThread();
        running = networkThreads();
    }
    if (!running.isEmpty()) {
        std::fprintf(stderr, "network threads still running: %s\n", qPrintable(running.join(u' ')));
        std::fflush(stderr);
        std::_Exit(1);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // Added before the platform adds its own, so it runs after them.
    qAddPostRoutine(failOnNetworkThreads);
    QCoreApplication app(argc, argv);
    QTcpServer silent;
    if (!silent.listen(QHostAddress::LocalHost)) return 2;
    int connections = 0;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (silent.nextPendingConnection()) ++connections;
    });
    const QUrl address(QStringLiteral("http://127.0.0.1:%1/never").arg(silent.serverPort()));

    platform::HttpRequest request;
    request.url = address;
    platform::HttpClient().send(request, [](const platform::HttpResult &) {});
    platform::ImageLoader::shared().load(address,
                                         [](const platform::Image &, platform::ImageSource, const QUrl &) {});
    return pumpUntil([&] { return connections == 2; }) ? 0 : 3;
}
