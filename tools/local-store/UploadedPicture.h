#pragma once

#include <QByteArray>

#include <optional>

// A picture a shopper uploads (an avatar, the photos of a review or an after-sale claim), as the store
// takes it: a JPEG, PNG or GIF picture that decodes, of at most kMaxBytes and kMaxSide pixels a side.
// Its type is read from the bytes, never from a file name or the type the upload declares.
struct UploadedPicture {
    static constexpr qint64 kMaxBytes = 2 * 1024 * 1024;
    static constexpr int kMaxSide = 4096;

    const char *extension;
    const char *contentType;

    // The picture's type; none for anything else, or a picture too large to decode safely.
    static std::optional<UploadedPicture> of(const QByteArray &bytes);
};
