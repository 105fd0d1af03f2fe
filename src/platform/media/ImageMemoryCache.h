#pragma once

#include <QHash>
#include <QString>

#include <list>
#include <utility>

#include "platform/media/Image.h"

namespace platform {

// Decoded pictures by address, bounded by the bytes their pixels take: when an insert goes over the
// capacity the least recently used pictures leave first. A picture larger than the whole capacity is
// not kept. Main thread only.
class ImageMemoryCache {
public:
    explicit ImageMemoryCache(qint64 capacityBytes);

    // A null image when the key is not cached; a hit counts as a use.
    Image find(const QString &key);
    void insert(const QString &key, const Image &image);
    void clear();

    qint64 capacity() const { return m_capacity; }
    void setCapacity(qint64 bytes);
    qint64 cost() const { return m_cost; }
    qsizetype count() const { return m_entries.size(); }

private:
    using Entry = std::pair<QString, Image>;

    void remove(std::list<Entry>::iterator entry);
    void evictDownTo(qint64 bytes);

    qint64 m_capacity;
    qint64 m_cost = 0;
    std::list<Entry> m_entries;  // most recently used first
    QHash<QString, std::list<Entry>::iterator> m_index;
};

}  // namespace platform
