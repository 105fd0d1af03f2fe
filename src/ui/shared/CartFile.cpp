#include "ui/shared/CartFile.h"

#include <QDebug>
#include <QFileInfo>
#include <QLoggingCategory>

#include <sqlite3.h>

#include "platform/foundation/FileAside.h"
#include "platform/foundation/PrivateFiles.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/Value.h"
#include "platform/sql/SqliteDatabase.h"

#include "ui/shared/records/RPProductDetailEntity.h"
#include "ui/shared/records/RPProductDetailSkuEntity.h"

using platform::SqliteDatabase;

namespace {

Q_LOGGING_CATEGORY(cartLog, "ruva.cart")

// The statements the file has always been written with; another client version reads the same file.
const QString kCreateLines = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS ProductList (productId text,productName text,skuProps text,imageUrl text,"
    "money text,buycount text,buyMax text,recommend text,descriptionUrl text,indexStr text,vendorId text,"
    "isFlash text,flashPrice text,flashEndTime text,postPice text)");
const QString kCreateProperties = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS ProList (proName text,proValue text,productId text,indexStr text)");
const QString kInsertLine = QStringLiteral(
    "insert into ProductList (productId,productName,skuProps,imageUrl,money,buycount,buyMax,recommend,"
    "descriptionUrl,indexStr,vendorId,isFlash,flashPrice,flashEndTime,postPice)values "
    "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
const QString kInsertProperty =
    QStringLiteral("insert into ProList (proName,proValue,productId,indexStr)values(?,?,?,?)");
const QString kDbIndex = QStringLiteral("dbIndex");

qint64 integerOf(const QString &text) { return platform::Value(text).intValue(); }

struct Outcome {
    int result;
    QString message;
};

// Checks the file before anything uses it: SQLite reads a damaged page only when a query reaches it,
// so a cart with a damaged table would otherwise be used, and written to, as it is.
Outcome openCheckedAndCreateTables(const QString &path)
{
    // Made before SQLite makes it, which would give it the umask's mode.
    platform::makePrivateFile(path);
    SqliteDatabase database(path);
    QString finding;
    if (const int checked = database.quickCheck(&finding); checked != SQLITE_OK) {
        return {checked, finding};
    }
    for (const QString &sql : {kCreateLines, kCreateProperties}) {
        const int result = database.execute(sql);
        if (result != SQLITE_OK) {
            return {result, database.errorMessage()};
        }
    }
    return {SQLITE_OK, {}};
}

bool isUnreadable(int result) { return result == SQLITE_NOTADB || result == SQLITE_CORRUPT; }

std::shared_ptr<RPProductDetailEntity> lineFrom(const SqliteDatabase::Row &row)
{
    auto line = std::make_shared<RPProductDetailEntity>();
    line->isFlashStr = row.value(QStringLiteral("isFlash"));
    line->flashPrice = row.value(QStringLiteral("flashPrice"));
    line->imageUrl = row.value(QStringLiteral("imageUrl"));
    line->marketPrice = row.value(QStringLiteral("money"));
    line->title = row.value(QStringLiteral("productName"));
    line->recommend = row.value(QStringLiteral("recommend"));
    line->buyMax = row.value(QStringLiteral("buyMax"));
    line->descriptionUrl = row.value(QStringLiteral("descriptionUrl"));
    line->productId = row.value(QStringLiteral("productId"));
    line->buyNum = row.value(QStringLiteral("buycount"));
    line->vendorId = row.value(QStringLiteral("vendorId"));
    line->skuProps = row.value(QStringLiteral("skuProps"));
    line->postPrice = row.value(QStringLiteral("postPice"));
    line->index = row.value(QStringLiteral("indexStr"));
    // Only a flash-sale line has an end; a negative text is an end long past.
    if (line->isFlashStr == QLatin1String("1")) {
        line->flashEndTime =
            quint64(std::max<qint64>(0, integerOf(row.value(QStringLiteral("flashEndTime")))));
    }
    return line;
}

// Equal lines: the same product and SKU, both named (a line missing either equals none).
bool sameGoods(const RPProductDetailEntity &a, const RPProductDetailEntity &b)
{
    return !a.productId.isNull() && !a.skuProps.isNull() && a.productId == b.productId &&
           a.skuProps == b.skuProps;
}

// Later lines of the same goods join the first, whose count grows by theirs up to its limit.
void mergeEqualLines(CartFile::Lines &lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        RPProductDetailEntity &kept = *lines[i];
        for (std::size_t j = i + 1; j < lines.size();) {
            if (!sameGoods(kept, *lines[j])) {
                ++j;
                continue;
            }
            const qint64 sum = integerOf(kept.buyNum) + integerOf(lines[j]->buyNum);
            // A limit that is missing or not above 0 caps nothing: the count would become "0" or none.
            const qint64 limit = integerOf(kept.buyMax);
            kept.buyNum = sum < limit || limit < 1 ? QString::number(sum) : kept.buyMax;
            lines.erase(lines.begin() + std::ptrdiff_t(j));
        }
    }
}

void attachProperties(CartFile::Lines &lines, const std::vector<SqliteDatabase::Row> &rows)
{
    for (const SqliteDatabase::Row &row : rows) {
        const QString index = row.value(QStringLiteral("indexStr"));
        for (const auto &line : lines) {
            if (index.isNull() || line->index != index) continue;
            auto property = std::make_shared<RPProductDetailSkuEntity>();
            property->proName = row.value(QStringLiteral("proName"));
            property->selectdValueName = row.value(QStringLiteral("proValue"));
            line->pros.push_back(property);
        }
    }
}

// The first number of a write: "0" while the stored counter is above 0, as it is from the launch on,
// else the stored text itself; but never no text, which would be written as NULL and tie no property
// row to the first line.
QString startingCounter()
{
    const QString stored = platform::UserDefaults::standard().string(kDbIndex);
    return integerOf(stored) > 0 || stored.isEmpty() ? QStringLiteral("0") : stored;
}

// Every insert of one write; the first failure's result code, or SQLITE_OK.
int insertLines(SqliteDatabase &database, const CartFile::Lines &lines, QString *counter)
{
    for (const auto &line : lines) {
        int result = database.execute(
            kInsertLine,
            {line->productId, line->title, line->skuProps, line->imageUrl, line->marketPrice, line->buyNum,
             line->buyMax, line->recommend, line->descriptionUrl, *counter, line->vendorId, line->isFlashStr,
             line->flashPrice, QString::number(line->flashEndTime), line->postPrice});
        for (std::size_t p = 0; result == SQLITE_OK && p < line->pros.size(); ++p) {
            const RPProductDetailSkuEntity &property = *line->pros[p];
            result = database.execute(
                kInsertProperty, {property.proName, property.selectdValueName, line->productId, *counter});
        }
        if (result != SQLITE_OK) return result;
        *counter = QString::number(integerOf(*counter) + 1);
    }
    return SQLITE_OK;
}

}  // namespace

QString CartFile::path(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("/Documents/myData.db");
}

bool CartFile::createTables(const QString &dataFolder)
{
    const QString file = path(dataFolder);
    platform::makePrivateFolder(QFileInfo(file).absolutePath());
    Outcome outcome = openCheckedAndCreateTables(file);
    if (isUnreadable(outcome.result)) {
        const QString aside = platform::moveFileAside(file);
        if (aside.isEmpty()) {
            qCWarning(cartLog) << "The cart file" << file << "is damaged or not a database ("
                               << outcome.message << ") and cannot be moved aside";
        } else {
            qCWarning(cartLog) << "The cart file" << file << "is damaged or not a database ("
                               << outcome.message << "); moved it to" << aside << "and made a new one";
            outcome = openCheckedAndCreateTables(file);
        }
    }
    if (outcome.result != SQLITE_OK) {
        qCWarning(cartLog) << "Cannot prepare the cart file" << file << ":" << outcome.message;
    }
    return outcome.result == SQLITE_OK;
}

CartFile::Lines CartFile::read(const QString &dataFolder)
{
    SqliteDatabase database(path(dataFolder));
    Lines lines;
    for (const SqliteDatabase::Row &row : database.query(QStringLiteral("SELECT * FROM ProductList"))) {
        lines.push_back(lineFrom(row));
    }
    mergeEqualLines(lines);
    attachProperties(lines, database.query(QStringLiteral("SELECT * FROM ProList")));
    return lines;
}

bool CartFile::save(const QString &dataFolder, const Lines &lines)
{
    const QString file = path(dataFolder);
    platform::makePrivateFile(file);
    SqliteDatabase database(file);
    QString counter = startingCounter();
    int result = database.beginImmediate();
    for (const QString &sql : {kCreateLines, kCreateProperties, QStringLiteral("DELETE FROM ProductList"),
                               QStringLiteral("DELETE FROM ProList")}) {
        if (result == SQLITE_OK) result = database.execute(sql);
    }
    if (result == SQLITE_OK) result = insertLines(database, lines, &counter);
    if (result == SQLITE_OK) result = database.commit();
    if (result != SQLITE_OK) {
        qCWarning(cartLog) << "Cannot save the cart in" << file << ":" << database.errorMessage();
        database.rollback();
        return false;
    }
    platform::UserDefaults::standard().set(kDbIndex, counter);
    return true;
}

bool CartFile::clear(const QString &dataFolder) { return save(dataFolder, {}); }
