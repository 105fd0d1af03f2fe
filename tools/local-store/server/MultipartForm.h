#pragma once

#include <QByteArray>
#include <QJsonObject>

#include <optional>
#include <vector>

#include "server/StoreRequest.h"

// A multipart/form-data body taken apart: plain fields as texts, file parts as they came. The store
// reads it for uploads, where the client sends the session as form fields beside the picture.
struct MultipartForm {
    QJsonObject fields;
    std::vector<StoreRequest::File> files;

    // Null when `contentType` is not multipart/form-data with a boundary, or the body does not follow it.
    static std::optional<MultipartForm> parse(const QByteArray &contentType, const QByteArray &body);
};
