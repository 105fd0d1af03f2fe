/*
 * Keeps the photos and their JPEG encodings in step: each add and each remove changes both lists
 * at the same index.
 */
#include "aftersale/EvidencePhotos.h"

#include "platform/media/ImageCoding.h"

void EvidencePhotos::append(const std::vector<platform::Image> &photos)
{
    for (const platform::Image &photo : photos) {
        // Photos past the limit are dropped silently; with a limit of 3, two held and four given,
        // only the first one is added.
        if (isFull()) return;
        m_assets.push_back(photo);
        m_imageContents.append(platform::imagecoding::jpegData(photo, m_quality));
    }
}

void EvidencePhotos::remove(int index)
{
    if (index < 0 || index >= count()) return;
    m_assets.erase(m_assets.begin() + index);
    m_imageContents.removeAt(index);
}
