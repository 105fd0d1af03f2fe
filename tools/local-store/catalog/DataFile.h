#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

#include "catalog/Catalog.h"

// Reads one of the store's JSON data files, whose top level is an object. On failure returns nullopt
// and sets *error to a message that names the file.
std::optional<QJsonObject> readDataFile(const QString &path, QString *error);

// Reads the parts of a data file that names catalogue products, remembering the first thing wrong so
// that the store can refuse to start with a message that says what to fix.
class DataReader {
public:
    DataReader(const QString &path, const Catalog &catalog, QString *error);

    bool failed() const { return m_failed; }
    void fail(const QString &what);

    QJsonArray list(const QJsonObject &data, const QString &key);
    // The catalogue's product of that id; an empty one, and a failure, when there is none.
    Catalog::Product product(const QJsonValue &id);
    const Catalog &catalog() const { return m_catalog; }

private:
    QString m_path;
    const Catalog &m_catalog;
    QString *m_error;
    bool m_failed = false;
};
