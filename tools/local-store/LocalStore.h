#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "state/Secrets.h"

// The local store: a small HTTP server on 127.0.0.1 that answers the client's calls with the goods
// and home feed of its data folder, serves the pictures and pages those point at, and keeps the
// shoppers' state (accounts, sessions, SMS codes ...) in SQLite under its state folder, one
// transaction per request. Test equipment: `scripts/run` and the end-to-end tests run it, the latter
// in-process.
//
// An area of the store (accounts, carts, orders ...) is one folder. What keeps its state, mostly a
// model beside its ...Routes classes, takes what it needs of the shared parts, the StateDatabase
// (statements with bound values only) and the StoreClock (so codes and orders age with
// /_store/clock/advance), makes its own tables in createTables() (CREATE TABLE IF NOT EXISTS) and
// seeds a new state where it has to. Its ...Routes classes, and only they, add its paths to the
// RouteTable in addTo(): they read the requests and resolve every call made for a user through
// Sessions (to that user, or a refusal with status -6). LocalStore::Parts holds them all and calls
// those three in order at start, once the state is of the current version (StateSchema).
class LocalStore {
public:
    struct Options {
        QString dataDir;     // catalog.json, home.json, reports.json and pages/: read-only
        QString stateDir;    // where the state lives; empty keeps it in memory until the store ends
        bool reset = false;  // forget the state and start over, seeded afresh
        secrets::HashCost hashCost = secrets::HashCost::Standard;
    };

    // Null with *error when a data file is missing or malformed, or the state cannot be opened or is
    // of a version this store does not know (see StateSchema.h).
    static std::unique_ptr<LocalStore> create(const Options &options, QString *error);
    // A store whose state lives in memory, with the cheapest password hash: for tests.
    static std::unique_ptr<LocalStore> create(const QString &dataDir, QString *error);
    // The data shipped beside the store's program (share/ruva/local-store next to its bin folder, in
    // the build tree as in an installed one), or the folder named by RUVA_STORE_DATA. Needs the
    // application object.
    static QString shippedDataFolder();
    ~LocalStore();

    // Listens on 127.0.0.1; port 0 takes a free one. Returns the port, 0 when it cannot listen. Calls
    // are served on threads of the store's own from then on, until the store is destroyed; the calls
    // below may be made meanwhile from any thread.
    quint16 listen(quint16 port);
    quint16 port() const;
    QString origin() const;  // "http://127.0.0.1:<port>"
    // Whether the state could only be opened for reading (its disk has no room): the store then
    // answers every call that only reads and refuses the others.
    bool readOnly() const;

    // The flash sale ends `seconds` from now (0: it is over at once); the next follows after a break.
    void restartFlashSale(qint64 seconds);
    // The store's clock in milliseconds since 1970: the system's unless a test sets one it can move;
    // POST /_store/clock/advance moves either on. `now` is called on the store's threads.
    void setNow(std::function<qint64()> now);

    // The key of the store's staff, which every store-only path (/_store/...) asks for in the header
    // X-Store-Key, and the key the payment aggregator signs its notices with. A store with a state
    // folder keeps them there (staffKeyFile, paymentAggregatorKeyFile: made at its first start, readable
    // by the owner only); one whose state lives in memory makes new ones.
    QString staffKey() const;
    QString paymentAggregatorKey() const;
    static QString staffKeyFile(const QString &stateDir);
    static QString paymentAggregatorKeyFile(const QString &stateDir);

    // The state folder a store uses unless told another: under the user's data folder.
    static QString defaultStateDir();
    // The paths that only the store has, and the demo account, for --help.
    static QString storePathsHelp();

private:
    LocalStore();
    struct Parts;
    std::unique_ptr<Parts> d;
};
