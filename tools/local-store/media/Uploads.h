#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include "server/StoreRequest.h"

class StateDatabase;
class StoreClock;

// Photos that shoppers upload with reviews and after-sale claims, kept in the state and served at
// /uploads/<name> (UploadRoutes). A name is random, so an address cannot be guessed from another; only
// pictures the store takes (UploadedPicture) are kept, drawn afresh, and they are served with the type of
// what they are, whatever the upload claimed.
class Uploads {
public:
    Uploads(StateDatabase &database, const StoreClock &clock);

    // A photo as it is kept.
    struct Photo {
        QByteArray contentType;
        QByteArray bytes;
    };

    void createTables();

    // Keeps the photos the request carries under `field` (empty parts, which a form without photos
    // sends, are left out) and returns their names in the order sent; none with *problem when there
    // are more than `maxCount` or one is not a picture the store takes. They are counted first, then
    // checked from their headers, and decoded last, outside the state: the call stops for that
    // (SlowWork) and runs again.
    std::optional<QStringList> keep(const StoreRequest &request, const QString &field, int maxCount,
                                    qint64 userId, QString *problem);

    // The photo kept under `name`, if there is one.
    std::optional<Photo> photo(const QString &name) const;

    // The folder of the store's addresses under which photos are served, and one photo's address.
    static QString folder();
    static QString address(const QString &origin, const QString &name);

private:
    StateDatabase &m_database;
    const StoreClock &m_clock;
};
