#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

#include "accounts/Accounts.h"
#include "media/UploadedPicture.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class AddressBook;
class RouteTable;
class Sessions;
class StateDatabase;
class StoreClock;

// The shopper's profile: reading it (/listProfile), uploading a picture (/uploadImg, a multipart form
// with the session as fields and the picture as a file part) and saving it (/updateProfile).
//
// An upload is kept in the state and served from there beside the store's other pictures, under
// /images/upload-<random>.<jpg|png>; the reply's `result` is its address. The store refuses a file
// that is not a JPEG, PNG or GIF picture, one over kMaxUploadBytes and one whose picture is larger than
// kMaxUploadSide pixels a side (UploadedPicture: read from its header, before it is decoded outside the
// state). An upload without a file part stores nothing and answers success without a `result`, so a
// client that had no picture to send keeps the one it has. Each user keeps their kKeptUploads newest
// uploads and the one their profile shows; an upload the state no longer keeps is no longer served.
//
// A save takes the nickname, gender, birthday, province and city, and the avatar when it names a
// picture the shopper uploaded here (or the one the profile shows already), never another's. The bound mobile
// number is not changed here: only the SMS binding does that.
class ProfileRoutes {
public:
    static constexpr qint64 kMaxUploadBytes = UploadedPicture::kMaxBytes;
    static constexpr int kMaxUploadSide = UploadedPicture::kMaxSide;
    static constexpr int kKeptUploads = 5;
    static constexpr int kMaxNameLength = Accounts::kMaxNameLength;
    static constexpr int kMaxPlaceLength = 20;

    ProfileRoutes(StateDatabase &database, const Sessions &sessions, const StoreClock &clock,
                  const AddressBook &addresses);

    void createTables();
    void addTo(RouteTable &routes);

    // The `result` of /listProfile and /listProfile/v3: the user's profile with the avatar as a full
    // address and the id of their default address (0 without one); none for an unknown user.
    std::optional<QJsonObject> record(qint64 userId, const QString &origin) const;

private:
    StoreReply profile(const StoreRequest &request) const;
    StoreReply upload(const StoreRequest &request);
    StoreReply update(const StoreRequest &request);
    // GET of an upload's address.
    StoreReply picture(const StoreRequest &request) const;
    // The picture an avatar address of this store stands for when it is the user's: one they uploaded,
    // or the one their profile shows now; empty otherwise.
    QString ownPicture(const QString &address, qint64 userId) const;
    void forgetOldUploads(qint64 userId);

    StateDatabase &m_database;
    const Sessions &m_sessions;
    const StoreClock &m_clock;
    const AddressBook &m_addresses;
};
