#include "platform/ui/ImageView.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace platform {

ImageView::ImageView(const QRectF &frame, Image image) : View(frame), m_image(std::move(image))
{
    setUserInteractionEnabled(false);
}

ImageView::~ImageView() { cancelImageLoad(); }

void ImageView::setImage(const Image &image)
{
    m_image = image;
    setNeedsDisplay();
}

void ImageView::setContentMode(ContentMode mode)
{
    m_contentMode = mode;
    setNeedsDisplay();
}

void ImageView::setImageWithURL(const QUrl &url, const Image &placeholder, ImageLoader::Completion completion,
                                ImageLoader::Options options)
{
    cancelImageLoad();
    setImage(placeholder);
    // A memory-cache hit completes inside load(); then there is no load in flight to remember.
    auto settled = std::make_shared<bool>(false);
    const ImageLoader::Ticket ticket = ImageLoader::shared().load(
        url,
        [this, settled, completion = std::move(completion)](const Image &image, ImageSource source,
                                                            const QUrl &from) {
            *settled = true;
            m_ticket = 0;
            if (!image.isNull()) {
                setImage(image);
            }
            if (completion) {
                completion(image, source, from);
            }
        },
        options);
    if (!*settled) {
        m_ticket = ticket;
    }
}

void ImageView::cancelImageLoad()
{
    if (m_ticket != 0) {
        ImageLoader::shared().cancel(std::exchange(m_ticket, 0));
    }
}

QRectF ImageView::imageRect() const
{
    const QRectF box = bounds();
    const QSizeF natural = m_image.size();
    if (m_image.isNull() || natural.isEmpty()) {
        return QRectF();
    }
    QSizeF drawn = natural;
    switch (m_contentMode) {
        case ContentMode::ScaleToFill:
            return box;
        case ContentMode::AspectFit:
            drawn = natural * std::min(box.width() / natural.width(), box.height() / natural.height());
            break;
        case ContentMode::AspectFill:
            drawn = natural * std::max(box.width() / natural.width(), box.height() / natural.height());
            break;
        case ContentMode::Center:
            break;
    }
    QRectF rect(QPointF(), drawn);
    rect.moveCenter(box.center());
    return rect;
}

QSizeF ImageView::sizeThatFits(const QSizeF &) const { return m_image.size(); }

void ImageView::draw(QPainter &painter) const { m_image.draw(painter, imageRect()); }

}  // namespace platform
