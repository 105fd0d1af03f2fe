#pragma once

#include <QCache>
#include <QString>

#include "platform/media/Image.h"

namespace platform {

// Decoded pictures by key, bounded by the bytes their pixels take: when an insert goes over the
// capacity the least recently used pictures leave first. A picture larger than the whole capacity is
// not kept. Main thread only.
class ImageMemoryCache {
public:
    explicit ImageMemoryCache(qint64 capacityBytes);

    // A null image when the key is not cached; a hit counts as a use.
    Image find(const QString &key);
    void insert(const QString &key, const Image &image);
    void clear();

    qint64 capacity() const { return m_pictures.maxCost(); }
    void setCapacity(qint64 bytes);
    qint64 cost() const { return m_pictures.totalCost(); }
    qsizetype count() const { return m_pictures.count(); }

private:
    QCache<QString, Image> m_pictures;  // cost: the bytes of the pixels
};

}  // namespace platform
