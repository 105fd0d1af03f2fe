/*
 * Opens a data file and parses its top-level JSON object, and provides DataReader for checking the
 * parts that refer to catalogue products. Both report failure through a caller-owned error text
 * that names the file.
 */
#include "catalog/DataFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

std::optional<QJsonObject> readDataFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // An empty file or a top-level array fails here too, because the document must be an object.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("%1: not a JSON object (%2 at offset %3)")
                     .arg(path, parseError.errorString())
                     .arg(parseError.offset);
        return std::nullopt;
    }
    return document.object();
}

DataReader::DataReader(const QString &path, const Catalog &catalog, QString *error)
    : m_path(path), m_catalog(catalog), m_error(error)
{
}

void DataReader::fail(const QString &what)
{
    // Only the first failure sets the message, so it says what went wrong first.
    if (!m_failed) *m_error = QStringLiteral("%1: %2").arg(m_path, what);
    m_failed = true;
}

QJsonArray DataReader::list(const QJsonObject &data, const QString &key)
{
    // On failure the call still returns an empty array (toArray of a non-array), so the caller can
    // go on reading and collect the failure state.
    if (!data.value(key).isArray()) fail(QStringLiteral("\"%1\" must be a list").arg(key));
    return data.value(key).toArray();
}

Catalog::Product DataReader::product(const QJsonValue &id)
{
    const Catalog::Product *product = m_catalog.product(id.toInteger());
    if (!product) fail(QStringLiteral("no product %1 in the catalogue").arg(id.toInteger()));
    // An unknown id gives a default Product with productId 0, so the caller can carry on and check
    // failed() at the end.
    return product ? *product : Catalog::Product();
}
