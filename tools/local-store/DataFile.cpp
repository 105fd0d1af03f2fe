/*
 * Opens a file and parses it as JSON, accepting only a document whose top level is an object. An
 * unreadable file or a parse failure returns nullopt with error set to the path and the reason.
 */
#include "DataFile.h"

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
    // Valid JSON with an array or a scalar at the top level is refused here too, reported with the
    // parser's no-error text.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *error = QStringLiteral("%1: not a JSON object (%2 at offset %3)")
                     .arg(path, parseError.errorString())
                     .arg(parseError.offset);
        return std::nullopt;
    }
    return document.object();
}
