/*
 * Reads and saves the shopper's profile and keeps their uploaded pictures, using the users and
 * uploaded_pictures tables. upload() checks and redraws the first file part through
 * UploadedPicture, stores it under a random upload- name, then prunes the user's older uploads.
 * picture() serves those rows back by name. update() accepts an avatar only when ownPicture()
 * finds its name among the user's uploads or as their current picture. record() builds the profile
 * JSON that both this class and PersonCentreRoutes send. createTables() has to run before any
 * upload.
 */
#include "person-centre/ProfileRoutes.h"

#include <QDate>
#include <QUrl>

#include "accounts/Sessions.h"
#include "media/MediaRoutes.h"
#include "media/UploadedPicture.h"
#include "person-centre/AddressBook.h"
#include "server/RouteTable.h"
#include "state/Secrets.h"
#include "state/StateDatabase.h"
#include "state/StoreClock.h"

namespace {

// The prefix appears both in stored names and in the folder route, so that route answers only for
// upload names.
const QString kUploadPrefix = QStringLiteral("upload-");

// A birthday part: "0" or nothing means not set (stored empty).
std::optional<qint64> birthPart(const StoreRequest &request, const QString &key)
{
    // The default given is 0, so a part that is not sent counts as 0.
    return request.integerParameter(key, 0);
}

}  // namespace

ProfileRoutes::ProfileRoutes(StateDatabase &database, const Sessions &sessions, const StoreClock &clock,
                             const AddressBook &addresses)
    : m_database(database), m_sessions(sessions), m_clock(clock), m_addresses(addresses)
{
}

// name is the key that picture() and ownPicture() look up, and a user's uploads are deleted along
// with the user.
void ProfileRoutes::createTables()
{
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS uploaded_pictures ("
                       " name TEXT PRIMARY KEY,"
                       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                       " content_type TEXT NOT NULL,"
                       " bytes BLOB NOT NULL,"
                       " uploaded_at INTEGER NOT NULL)"));
}

void ProfileRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/listProfile"),
               [this](const StoreRequest &request) { return profile(request); });
    // It decodes the picture on the pictures' lane (SlowWork).
    routes.addMayRunAgain(QStringLiteral("POST"), QStringLiteral("/uploadImg"),
                          [this](const StoreRequest &request) { return upload(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/updateProfile"),
               [this](const StoreRequest &request) { return update(request); });
    // Uploads are served from the state, so only those it still keeps.
    routes.addFolder(QStringLiteral("GET"), MediaRoutes::picturesFolder() + kUploadPrefix,
                     [this](const StoreRequest &request) { return picture(request); });
}

// The row is found by the name taken from the path, so an upload that forgetOldUploads() has
// removed answers as a missing file.
StoreReply ProfileRoutes::picture(const StoreRequest &request) const
{
    const auto rows =
        m_database.query(QStringLiteral("SELECT content_type, bytes FROM uploaded_pictures WHERE name = ?"),
                         {MediaRoutes::pictureName(request.path)});
    if (rows.empty()) return StoreReply::missingFile(request.path);
    return StoreReply::content(rows.front()[0].toByteArray(), rows.front()[1].toByteArray());
}

// The ten columns are read by position, so the SELECT list and the row indices must change
// together. Birth parts go out as stored, which is empty when no birthday is set.
std::optional<QJsonObject> ProfileRoutes::record(qint64 userId, const QString &origin) const
{
    const auto rows = m_database.query(
        QStringLiteral(
            "SELECT picture, screen_name, mobilephone, gender, birth_year, birth_month, birth_day, "
            "province, city, district FROM users WHERE id = ?"),
        {userId});
    if (rows.empty()) return std::nullopt;
    const StateDatabase::Row &row = rows.front();
    const QString picture = row[0].toString();
    return QJsonObject{
        {QStringLiteral("profileImageUrl"),
         picture.isEmpty() ? QString() : MediaRoutes::pictureAddress(origin, picture)},
        {QStringLiteral("screenName"), row[1].toString()},
        {QStringLiteral("mobilephone"), row[2].toString()},
        {QStringLiteral("gender"), row[3].toString()},
        {QStringLiteral("birthYear"), row[4].toString()},
        {QStringLiteral("birthMonth"), row[5].toString()},
        {QStringLiteral("birthDay"), row[6].toString()},
        {QStringLiteral("province"), row[7].toString()},
        {QStringLiteral("city"), row[8].toString()},
        {QStringLiteral("district"), row[9].toString()},
        {QStringLiteral("addressId"), m_addresses.defaultAddressId(userId)},
    };
}

StoreReply ProfileRoutes::profile(const StoreRequest &request) const
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    const std::optional<QJsonObject> result = record(*user.id, request.origin);
    // No user row for a live session is answered as an expired session.
    if (!result) return Sessions::expired();
    return StoreReply::success({{QStringLiteral("result"), *result}});
}

StoreReply ProfileRoutes::upload(const StoreRequest &request)
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    // Without a file part nothing is stored, and the reply has no result.
    if (request.files.empty()) return StoreReply::success();
    QString problem;
    // Only the first file part is used. It goes through drawAll() as a list of one, and any
    // refusal text comes back in problem.
    const auto drawn = UploadedPicture::drawAll(*user.id, request.caller, request.files.front().name,
                                                {request.files.front().data}, &problem);
    if (!drawn) return StoreReply::refusal(1, problem);
    const UploadedPicture &picture = drawn->front();
    // The name is the prefix, the first 24 characters of a random token and the extension of the
    // redrawn format, for example upload-<24 chars>.png. A GIF is redrawn as PNG and so gets .png.
    const QString name = kUploadPrefix + QStringLiteral("%1.%2").arg(secrets::randomToken().left(24),
                                                                     QLatin1String(picture.extension));
    m_database.execute(
        QStringLiteral("INSERT INTO uploaded_pictures (name, user_id, content_type, bytes, "
                       "uploaded_at) VALUES (?, ?, ?, ?, ?)"),
        {name, *user.id, QString::fromLatin1(picture.contentType), picture.bytes, m_clock.nowMs()});
    // Pruning runs after the insert, so the new upload is one of the kept ones.
    forgetOldUploads(*user.id);
    return StoreReply::success(
        {{QStringLiteral("result"), MediaRoutes::pictureAddress(request.origin, name)}});
}

// For example, with uploads u1 to u7 (u7 newest) and the profile showing u1, the five newest, u3
// to u7, stay, u1 stays as the avatar, and only u2 is deleted. rowid orders uploads made in the
// same millisecond.
void ProfileRoutes::forgetOldUploads(qint64 userId)
{
    // The newest few stay (a save may still name one), and so does the one the profile shows.
    m_database.execute(QStringLiteral("DELETE FROM uploaded_pictures WHERE user_id = ?1 AND name NOT IN "
                                      "(SELECT name FROM uploaded_pictures WHERE user_id = ?1 "
                                      " ORDER BY uploaded_at DESC, rowid DESC LIMIT ?2) "
                                      "AND name <> (SELECT picture FROM users WHERE id = ?1)"),
                       {userId, kKeptUploads});
}

QString ProfileRoutes::ownPicture(const QString &address, qint64 userId) const
{
    // Only the address's path is compared; its scheme and host are not.
    const QString path = QUrl(address).path();
    const QString folder = MediaRoutes::picturesFolder();
    if (!path.startsWith(folder)) return QString();
    const QString name = path.mid(folder.size());
    // The UNION yields a row when the name is one of this user's uploads, or when it is their
    // current picture, so an avatar that was already pruned can still be saved again.
    const bool own =
        m_database
            .value(QStringLiteral("SELECT 1 FROM uploaded_pictures WHERE name = ?1 AND user_id = ?2 "
                                  "UNION SELECT 1 FROM users WHERE id = ?2 AND picture = ?1"),
                   {name, userId})
            .isValid();
    return own ? name : QString();
}

StoreReply ProfileRoutes::update(const StoreRequest &request)
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    const QString name = request.text(QStringLiteral("screenName")).trimmed();
    // The name is measured with lengthInCharacters(), not QString::size(), and is trimmed first,
    // so a name of only spaces is refused.
    if (name.isEmpty() || StoreRequest::lengthInCharacters(name) > kMaxNameLength)
        return StoreReply::refusal(1, QStringLiteral("昵称应在 1 到 %1 个字之间").arg(kMaxNameLength));
    const QString gender = request.text(QStringLiteral("gender"));
    // An empty gender is accepted and stored empty.
    if (!gender.isEmpty() && gender != QStringLiteral("男") && gender != QStringLiteral("女"))
        return StoreReply::refusal(1, QStringLiteral("性别只能是男或女"));
    const auto year = birthPart(request, QStringLiteral("birthYear"));
    const auto month = birthPart(request, QStringLiteral("birthMonth"));
    const auto day = birthPart(request, QStringLiteral("birthDay"));
    // All three parts at 0 clear the birthday. A part that is missing from the optional compares
    // unequal to 0 here.
    const bool noBirthday = year == 0 && month == 0 && day == 0;
    // A missing part, or a date QDate rejects such as month 13 or 30 February, leaves birthday
    // invalid, and the check below refuses it unless the birthday is being cleared.
    const QDate birthday = year && month && day ? QDate(int(*year), int(*month), int(*day)) : QDate();
    // Today is taken from the store's clock, in local time, so a birthday dated today passes and
    // tomorrow's is refused.
    const QDate today = QDateTime::fromMSecsSinceEpoch(m_clock.nowMs()).date();
    if (!noBirthday && (!birthday.isValid() || birthday > today || *year < 1900))
        return StoreReply::refusal(1, QStringLiteral("生日无效"));
    const QString province = request.text(QStringLiteral("province"));
    const QString city = request.text(QStringLiteral("city"));
    // Place lengths are QString::size() units, so 21 units are refused.
    if (province.size() > kMaxPlaceLength || city.size() > kMaxPlaceLength)
        return StoreReply::refusal(1, QStringLiteral("地区名称过长"));
    const QString address = request.text(QStringLiteral("profileImageUrl"));
    const QString picture = address.isEmpty() ? QString() : ownPicture(address, *user.id);
    // An address that names no picture of this user is refused. An empty address leaves the
    // current picture as it is.
    if (!address.isEmpty() && picture.isEmpty()) return StoreReply::refusal(1, QStringLiteral("头像无效"));

    // Clearing stores three empty strings. Otherwise each part is stored as its number, for
    // example 1990, 5 and 7.
    const auto part = [noBirthday](qint64 value) { return noBirthday ? QString() : QString::number(value); };
    // A place the save does not name stays as it was.
    const auto place = [&request](const QString &key, const QString &text) {
        // A province or city the request leaves out binds NULL, and COALESCE keeps the stored
        // value. One sent even as empty text overwrites it.
        return request.parameter(key).isUndefined() ? QVariant() : QVariant(text);
    };
    m_database.execute(
        QStringLiteral(
            "UPDATE users SET screen_name = ?, gender = ?, birth_year = ?, birth_month = ?, "
            "birth_day = ?, province = COALESCE(?, province), city = COALESCE(?, city) WHERE id = ?"),
        {name, gender, part(*year), part(*month), part(*day), place(QStringLiteral("province"), province),
         place(QStringLiteral("city"), city), *user.id});
    // The picture is written only when one was named, so a save without an address keeps the
    // avatar.
    if (!picture.isEmpty())
        m_database.execute(QStringLiteral("UPDATE users SET picture = ? WHERE id = ?"), {picture, *user.id});
    return StoreReply::success();
}
