#pragma once

#include <QByteArray>

#include <optional>

// A picture a shopper uploads (an avatar, the photos of a review or an after-sale claim), as the store
// takes it: a JPEG, PNG or GIF picture that decodes, of at most kMaxBytes and kMaxSide pixels a side.
// Its type is read from the bytes, never from a file name or the type the upload declares. The store
// keeps and serves the picture drawn afresh, never the bytes sent, so nothing but the picture (a page,
// a script, the camera's notes on where it was) travels on: a JPEG stays a JPEG, a PNG or a GIF (its
// first frame) becomes a PNG.
struct UploadedPicture {
    static constexpr qint64 kMaxBytes = 2 * 1024 * 1024;
    static constexpr int kMaxSide = 4096;

    const char *extension;
    const char *contentType;
    QByteArray bytes;

    // The picture as the store keeps it; none for anything else, or a picture too large to decode safely.
    static std::optional<UploadedPicture> of(const QByteArray &bytes);
};
