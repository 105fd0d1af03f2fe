#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class Sessions;
struct StoreReply;
struct StoreRequest;

// Who makes a call that a shopper may make logged out (a cart's, a like's): a user, or the device
// (`tokenContent`) of a shopper who is not logged in.
struct Shopper {
    std::optional<qint64> userId;
    QString device;

    static Shopper user(qint64 id) { return {id, QString()}; }
    static Shopper ofDevice(const QString &device) { return {std::nullopt, device}; }
    // Who sends `request`: with a `token`, the user of that session, which must be live; without one,
    // the device its `tokenContent` names. None, with the refusal, for a dead session or a request
    // without a device (or with one longer than any device names itself).
    static std::optional<Shopper> of(const StoreRequest &request, const Sessions &sessions,
                                     StoreReply *refusal);
};
