#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// Reads one of the store's JSON data files, whose top level is an object. On failure returns nullopt
// and sets *error to a message that names the file.
std::optional<QJsonObject> readDataFile(const QString &path, QString *error);
