#pragma once

#include <QByteArray>
#include <QList>

#include <vector>

#include "platform/media/Image.h"

// The photos a shopper adds to an application as evidence, in display order, with the JPEG of each
// kept beside it at the same position, so that what is uploaded is always exactly what is shown.
class EvidencePhotos {
public:
    EvidencePhotos(int maxCount, double jpegQuality) : m_maxCount(maxCount), m_quality(jpegQuality) {}

    int maxCount() const { return m_maxCount; }
    int count() const { return int(m_assets.size()); }
    // How many more may be added (0 at the limit).
    int allowance() const { return m_maxCount > count() ? m_maxCount - count() : 0; }
    bool isFull() const { return allowance() == 0; }

    // Adds the photos in order, up to the limit.
    void append(const std::vector<platform::Image> &photos);
    // Removes the photo at `index` and its JPEG; nothing for an index outside the list.
    void remove(int index);

    const std::vector<platform::Image> &assets() const { return m_assets; }
    const QList<QByteArray> &imageContents() const { return m_imageContents; }

private:
    int m_maxCount;
    double m_quality;
    std::vector<platform::Image> m_assets;
    QList<QByteArray> m_imageContents;
};
