#pragma once

#include <QStringList>

#include "platform/ui/TableViewCell.h"

namespace platform {
class GestureRecognizer;
class View;
}  // namespace platform

// The photos of one review as a row of up to four thumbnails; a tapped thumbnail opens the photo
// browser at the one tapped. A review with more photos says how many more ("+2") over its fourth
// thumbnail, and the browser goes on to them: the row has room for four, but a shopper must not be
// shown a review as if it had only those.
class RPProductCommentImageCell : public platform::TableViewCell {
public:
    static constexpr int kMaxPhotos = 4;
    // Thumbnail i carries the tag kFirstTag + i.
    static constexpr int kFirstTag = 1526;

    explicit RPProductCommentImageCell(const QRectF &frame = QRectF(0, 0, 320, 44));

    // The row's height when a review has a photo list (an empty one included).
    static double rowHeight();
    static double thumbnailSide();

    void initView(const QStringList &imageUrls);
    void tapImage(const platform::GestureRecognizer &tap);

    const QStringList &imageArr() const { return m_imageArr; }

private:
    void signMore(platform::View &lastThumbnail, qsizetype more) const;

    QStringList m_imageArr;
    QStringList m_allPhotos;
};
