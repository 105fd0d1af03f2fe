#pragma once

#include <QAbstractHttpServer>

#include <functional>

#include "StoreReply.h"
#include "StoreRequest.h"

// The HTTP side of the store: turns each request into a StoreRequest, asks `dispatch` (the route
// table, inside a transaction of the state) and writes the reply. Listens on the loopback address
// only; the store is test equipment.
class StoreServer : public QAbstractHttpServer {
    Q_OBJECT

public:
    using Dispatch = std::function<StoreReply(const StoreRequest &)>;

    explicit StoreServer(Dispatch dispatch, QObject *parent = nullptr);

    // Port 0 takes a free one. Returns the port, 0 when it cannot be had.
    quint16 listenOnLoopback(quint16 port);
    quint16 port() const { return m_port; }
    QString origin() const;

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    static void send(const QHttpServerRequest &request, QTcpSocket *socket, const StoreReply &reply);

    Dispatch m_dispatch;
    quint16 m_port = 0;
};
