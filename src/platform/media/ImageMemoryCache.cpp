/*
 * Holds heap copies of decoded pictures in a QCache, each weighted by byteCost(), so the capacity
 * limits their pixel bytes.
 */
#include "platform/media/ImageMemoryCache.h"

namespace platform {

ImageMemoryCache::ImageMemoryCache(qint64 capacityBytes) : m_pictures(capacityBytes) {}

Image ImageMemoryCache::find(const QString &key)
{
    const Image *found = m_pictures.object(key);
    return found ? *found : Image();
}

void ImageMemoryCache::insert(const QString &key, const Image &image)
{
    if (image.isNull()) {
        // Inserting a null picture removes the key instead.
        m_pictures.remove(key);
        return;
    }
    m_pictures.insert(key, new Image(image), image.byteCost());
}

void ImageMemoryCache::clear() { m_pictures.clear(); }

void ImageMemoryCache::setCapacity(qint64 bytes) { m_pictures.setMaxCost(bytes); }

}  // namespace platform
