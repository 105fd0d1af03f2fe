#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// A picture a shopper uploads (an avatar, the photos of a review or an after-sale claim), as the store
// takes it: a JPEG, PNG or GIF picture that decodes, of at most kMaxBytes and kMaxSide pixels a side.
// Its type is read from the bytes, never from a file name or the type the upload declares. The store
// keeps and serves the picture drawn afresh, never the bytes sent, so nothing but the picture (a page,
// a script, the camera's notes on where it was) travels on: a JPEG stays a JPEG, a PNG or a GIF (its
// first frame) becomes a PNG.
//
// Decoding a picture whole takes time and memory (64 MB at the largest), so an upload is taken in two
// steps: its size and the size its header declares are checked first, without decoding, and only
// uploads that pass are decoded, outside the store's state (SlowWork, on its pictures' lane).
struct UploadedPicture {
    static constexpr qint64 kMaxBytes = 2 * 1024 * 1024;
    static constexpr int kMaxSide = 4096;

    const char *extension;
    const char *contentType;
    QByteArray bytes;

    // The pictures of `uploads` as the store keeps them, in their order, or none with *refusal when one
    // is refused. Each one's size and the size its header declares are checked before any is decoded;
    // then they are drawn outside the state, on the pictures' lane, in turn with other callers' (the
    // account `userId`, calling from `address`); when the lane holds as many pictures as it may take
    // from them, they are refused at once as busy. `key` names the uploads within the call (the form
    // field they came under).
    static std::optional<std::vector<UploadedPicture>> drawAll(qint64 userId, const QString &address,
                                                               const QString &key,
                                                               const QList<QByteArray> &uploads,
                                                               QString *refusal);
};
