#pragma once

#include <QString>

#include <functional>
#include <memory>

// The local store: a small HTTP server on 127.0.0.1 that answers the client's calls with the goods
// and home feed of its data folder, and serves the pictures and pages those point at. Test
// equipment: `scripts/run` and the end-to-end tests run it, the latter in-process.
class LocalStore {
public:
    // Reads catalog.json, home.json and pages/ from `dataDir`; null with *error when one is missing
    // or malformed.
    static std::unique_ptr<LocalStore> create(const QString &dataDir, QString *error);
    // The data shipped beside the store's program (share/ruva/local-store next to its bin folder, in
    // the build tree as in an installed one), or the folder named by RUVA_STORE_DATA. Needs the
    // application object.
    static QString shippedDataFolder();
    ~LocalStore();

    // Listens on 127.0.0.1; port 0 takes a free one. Returns the port, 0 when it cannot listen.
    quint16 listen(quint16 port);
    quint16 port() const;
    QString origin() const;  // "http://127.0.0.1:<port>"

    // The flash sale ends `seconds` from now (0: it is over at once); the next follows after a break.
    void restartFlashSale(qint64 seconds);
    // The store's clock in milliseconds since 1970: the system's unless a test sets one it can move.
    void setNow(std::function<qint64()> now);

    // The paths that only the store has, for --help.
    static QString storePathsHelp();

private:
    LocalStore();
    struct Parts;
    std::unique_ptr<Parts> d;
};
