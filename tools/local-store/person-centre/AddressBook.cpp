/*
 * Stores each user's delivery addresses in the addresses table and keeps the one-default rule. add
 * checks the client's fields with addressProblem and the per-user limit before it calls insert.
 * insert, remove and makeDefault all move the default through setDefault, which clears before it
 * sets so the unique partial index on defaults never sees two. Every query filters by user_id
 * except the delete, which runs only after address() has found the id among the user's own.
 */
#include "person-centre/AddressBook.h"

#include "accounts/Accounts.h"
#include "server/StoreRequest.h"
#include "state/StateDatabase.h"
#include "state/StoreClock.h"

namespace {

// item() reads rows by index in this column order, so adding or moving a column means changing
// both.
const QString kColumns =
    QStringLiteral("id, user_name, telephone, province, city, district, addresss, is_default");

// Maps one row selected with kColumns to the client's keys; the telephone goes out twice, as both
// telephone and mobilephone.
QJsonObject item(const StateDatabase::Row &row)
{
    return {{QStringLiteral("addressId"), row[0].toLongLong()},
            {QStringLiteral("userName"), row[1].toString()},
            {QStringLiteral("telephone"), row[2].toString()},
            {QStringLiteral("mobilephone"), row[2].toString()},
            {QStringLiteral("province"), row[3].toString()},
            {QStringLiteral("city"), row[4].toString()},
            {QStringLiteral("district"), row[5].toString()},
            {QStringLiteral("addresss"), row[6].toString()},
            {QStringLiteral("isDefault"), row[7].toInt()}};
}

// Why a new address cannot be kept, or an empty text.
QString addressProblem(const QJsonObject &fields)
{
    const QString name = fields[QStringLiteral("userName")].toString();
    const QString street = fields[QStringLiteral("addresss")].toString();
    // The name is counted with lengthInCharacters and the street below with QString::size. The
    // first failing check wins, so the client sees one problem at a time.
    if (name.isEmpty() || StoreRequest::lengthInCharacters(name) > AddressBook::kMaxNameLength)
        return QStringLiteral("收货人应在 1 到 %1 个字之间").arg(AddressBook::kMaxNameLength);
    if (!Accounts::isMobileNumber(fields[QStringLiteral("telephone")].toString()))
        return QStringLiteral("请填写正确的11位手机号");
    if (street.isEmpty() || street.size() > AddressBook::kMaxStreetLength)
        return QStringLiteral("详细地址应在 1 到 %1 个字之间").arg(AddressBook::kMaxStreetLength);
    // A parcel needs a province and a city; a city without districts has none to name.
    if (fields[QStringLiteral("province")].toString().isEmpty() ||
        fields[QStringLiteral("city")].toString().isEmpty())
        return QStringLiteral("请选择省市区");
    // Each place name, the district included, is capped at kMaxPlaceLength; an empty district
    // passes.
    for (const char *key : {"province", "city", "district"}) {
        if (fields[QLatin1String(key)].toString().size() > AddressBook::kMaxPlaceLength)
            return QStringLiteral("地区名称过长");
    }
    // add() treats an empty text as every check passed.
    return QString();
}

}  // namespace

AddressBook::AddressBook(StateDatabase &database, const StoreClock &clock)
    : m_database(database), m_clock(clock)
{
}

void AddressBook::createTables()
{
    // Deleting a user cascades to their addresses. is_default starts at 0, and only setDefault
    // sets it.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS addresses ("
                       " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                       " user_name TEXT NOT NULL,"
                       " telephone TEXT NOT NULL,"
                       " province TEXT NOT NULL,"
                       " city TEXT NOT NULL,"
                       " district TEXT NOT NULL,"
                       " addresss TEXT NOT NULL,"
                       " is_default INTEGER NOT NULL DEFAULT 0,"
                       " created_at INTEGER NOT NULL)"));
    // The database itself keeps one default per user.
    m_database.execute(
        QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS one_default_address "
                       "ON addresses (user_id) WHERE is_default = 1"));
}

void AddressBook::seed(qint64 demoUserId)
{
    const auto fields = [](const char *name, const char *phone, const char *province, const char *city,
                           const char *district, const char *street) {
        return QJsonObject{{QStringLiteral("userName"), QString::fromUtf8(name)},
                           {QStringLiteral("telephone"), QString::fromLatin1(phone)},
                           {QStringLiteral("province"), QString::fromUtf8(province)},
                           {QStringLiteral("city"), QString::fromUtf8(city)},
                           {QStringLiteral("district"), QString::fromUtf8(district)},
                           {QStringLiteral("addresss"), QString::fromUtf8(street)}};
    };
    // Seeding calls insert directly, past addressProblem and the limit; the first address is made
    // the default.
    insert(demoUserId, fields("林小梵", "13800138000", "上海市", "上海市", "徐汇区", "漕溪北路88号6楼"),
           true);
    insert(demoUserId, fields("林小梵", "13800138000", "浙江省", "杭州市", "西湖区", "文三路159号"), false);
}

qint64 AddressBook::defaultAddressId(qint64 userId) const
{
    // With no default row, value() yields an invalid QVariant, whose toLongLong is 0, the "none"
    // this returns.
    return m_database
        .value(QStringLiteral("SELECT id FROM addresses WHERE user_id = ? AND is_default = 1"), {userId})
        .toLongLong();
}

std::optional<QJsonObject> AddressBook::address(qint64 userId, qint64 addressId) const
{
    const auto rows = m_database.query(
        QStringLiteral("SELECT %1 FROM addresses WHERE user_id = ? AND id = ?").arg(kColumns),
        {userId, addressId});
    // Filtering on user_id as well as id makes another user's address look absent.
    if (rows.empty()) return std::nullopt;
    return item(rows.front());
}

QJsonArray AddressBook::list(qint64 userId) const
{
    QJsonArray result;
    for (const StateDatabase::Row &row : m_database.query(
             QStringLiteral("SELECT %1 FROM addresses WHERE user_id = ? ORDER BY is_default DESC, id DESC")
                 .arg(kColumns),
             {userId})) {
        result.append(item(row));
    }
    return result;
}

std::optional<qint64> AddressBook::add(qint64 userId, const QJsonObject &fields, bool asDefault,
                                       QString *problem)
{
    *problem = addressProblem(fields);
    if (!problem->isEmpty()) return std::nullopt;
    const qint64 count =
        m_database.value(QStringLiteral("SELECT COUNT(*) FROM addresses WHERE user_id = ?"), {userId})
            .toLongLong();
    // With count at kMaxAddresses (20) the add is refused; at 19 it goes through as the 20th.
    if (count >= kMaxAddresses) {
        *problem = QStringLiteral("最多保存%1个收货地址").arg(kMaxAddresses);
        return std::nullopt;
    }
    // count == 0 makes the first address the default even without asDefault, so a user who has
    // addresses has a default.
    return insert(userId, fields, asDefault || count == 0);
}

qint64 AddressBook::insert(qint64 userId, const QJsonObject &fields, bool isDefault)
{
    m_database.execute(
        QStringLiteral("INSERT INTO addresses (user_id, user_name, telephone, province, city, district, "
                       "addresss, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {userId, fields[QStringLiteral("userName")].toString(),
         fields[QStringLiteral("telephone")].toString(), fields[QStringLiteral("province")].toString(),
         fields[QStringLiteral("city")].toString(), fields[QStringLiteral("district")].toString(),
         fields[QStringLiteral("addresss")].toString(), m_clock.nowMs()});
    const qint64 id = m_database.lastInsertId();
    if (isDefault) setDefault(userId, id);
    return id;
}

void AddressBook::setDefault(qint64 userId, qint64 addressId)
{
    // Clearing first is needed: setting first would briefly give the user two rows with is_default
    // = 1, which the unique index one_default_address rejects.
    m_database.execute(QStringLiteral("UPDATE addresses SET is_default = 0 WHERE user_id = ?"), {userId});
    m_database.execute(QStringLiteral("UPDATE addresses SET is_default = 1 WHERE user_id = ? AND id = ?"),
                       {userId, addressId});
}

bool AddressBook::remove(qint64 userId, qint64 addressId)
{
    if (!address(userId, addressId)) return false;
    // This is read before the delete, because afterwards the row is gone and no default would be
    // found.
    const bool wasDefault = defaultAddressId(userId) == addressId;
    m_database.execute(QStringLiteral("DELETE FROM addresses WHERE id = ?"), {addressId});
    if (wasDefault) {
        // The highest id is the newest, as ids autoincrement; when no address is left, value() is
        // invalid and the user keeps no default.
        const QVariant newest = m_database.value(
            QStringLiteral("SELECT id FROM addresses WHERE user_id = ? ORDER BY id DESC LIMIT 1"), {userId});
        if (newest.isValid()) setDefault(userId, newest.toLongLong());
    }
    return true;
}

bool AddressBook::makeDefault(qint64 userId, qint64 addressId)
{
    if (!address(userId, addressId)) return false;
    setDefault(userId, addressId);
    return true;
}
