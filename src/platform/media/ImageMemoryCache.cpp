#include "platform/media/ImageMemoryCache.h"

#include <iterator>

namespace platform {

ImageMemoryCache::ImageMemoryCache(qint64 capacityBytes) : m_capacity(capacityBytes) {}

Image ImageMemoryCache::find(const QString &key)
{
    const auto found = m_index.constFind(key);
    if (found == m_index.constEnd()) {
        return Image();
    }
    m_entries.splice(m_entries.begin(), m_entries, *found);
    return m_entries.front().second;
}

void ImageMemoryCache::insert(const QString &key, const Image &image)
{
    const auto found = m_index.constFind(key);
    if (found != m_index.constEnd()) {
        remove(*found);
    }
    if (image.isNull() || image.byteCost() > m_capacity) {
        return;
    }
    evictDownTo(m_capacity - image.byteCost());
    m_entries.emplace_front(key, image);
    m_index.insert(key, m_entries.begin());
    m_cost += image.byteCost();
}

void ImageMemoryCache::clear()
{
    m_entries.clear();
    m_index.clear();
    m_cost = 0;
}

void ImageMemoryCache::setCapacity(qint64 bytes)
{
    m_capacity = bytes;
    evictDownTo(bytes);
}

void ImageMemoryCache::remove(std::list<Entry>::iterator entry)
{
    m_cost -= entry->second.byteCost();
    m_index.remove(entry->first);
    m_entries.erase(entry);
}

void ImageMemoryCache::evictDownTo(qint64 bytes)
{
    while (!m_entries.empty() && m_cost > bytes) {
        remove(std::prev(m_entries.end()));
    }
}

}  // namespace platform
