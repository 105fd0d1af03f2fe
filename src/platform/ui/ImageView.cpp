/*
 * Shows a picture either set directly or fetched from an address through the shared ImageLoader.
 * setImageWithURL shows the placeholder, records the address and calls load() with options fitted
 * to the current bounds and content mode. The loader's completion shows the result and clears
 * m_ticket. loadAgainIfTooSmall, run after layout, after a content-mode change and after each
 * delivered picture, asks again when the picture shown has fewer pixels than the new fit needs.
 * imageRect() turns the content mode into the rectangle drawn.
 */
#include "platform/ui/ImageView.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

ImageView::ImageView(const QRectF &frame, Image image) : View(frame), m_image(std::move(image))
{
    setUserInteractionEnabled(false);
}

// The completion captures a raw this, so the load in flight is cancelled before the view goes.
ImageView::~ImageView() { cancelImageLoad(); }

void ImageView::setImage(const Image &image)
{
    // Clearing the address marks the picture as not from a URL, and show() clears
    // m_showsUrlPicture, so later resizes fetch nothing.
    m_url.clear();
    show(image);
}

void ImageView::show(const Image &image)
{
    m_image = image;
    m_showsUrlPicture = false;
    setNeedsDisplay();
}

void ImageView::setContentMode(ContentMode mode)
{
    m_contentMode = mode;
    setNeedsDisplay();
    loadAgainIfTooSmall();
}

void ImageView::setImageWithURL(const QUrl &url, const Image &placeholder, ImageLoader::Completion completion,
                                ImageLoader::Options options)
{
    // Cancelled first, so a picture for the previous address cannot arrive and replace this one.
    cancelImageLoad();
    show(placeholder);
    m_url = url;
    load(fitted(options), std::move(completion));
}

ImageLoader::Options ImageView::fitted(ImageLoader::Options options) const
{
    const QSize box(int(std::ceil(bounds().width())), int(std::ceil(bounds().height())));
    // Bounds of 0.4 by 0 round up to a box of 1 by 0, which is empty, so the options pass through
    // unchanged.
    if (box.isEmpty()) {
        return options;  // shown nowhere yet: as asked before, or whole
    }
    if (m_contentMode == ContentMode::Center) {
        // Center draws at natural size, so the whole picture is wanted whatever the bounds.
        options.shownSize = QSize();
        return options;
    }
    // Rounded up: bounds of 100.2 by 50 ask for 101 by 50.
    options.shownSize = box;
    options.fit = m_contentMode == ContentMode::AspectFit    ? Qt::KeepAspectRatio
                  : m_contentMode == ContentMode::AspectFill ? Qt::KeepAspectRatioByExpanding
                                                             : Qt::IgnoreAspectRatio;
    return options;
}

void ImageView::load(ImageLoader::Options options, ImageLoader::Completion completion)
{
    m_options = options;
    // A memory-cache hit completes inside load(); then there is no load in flight to remember.
    auto settled = std::make_shared<bool>(false);
    const ImageLoader::Ticket ticket = ImageLoader::shared().load(
        m_url,
        [this, settled, completion = std::move(completion)](const Image &image, ImageSource source,
                                                            const QUrl &from) {
            *settled = true;
            // Cleared before show(), because loadAgainIfTooSmall does nothing while a ticket is
            // held.
            m_ticket = 0;
            if (!image.isNull()) {
                show(image);
                m_showsUrlPicture = true;
                loadAgainIfTooSmall();  // the bounds may have grown while it was coming
            }
            // Last: it may do anything to this view.
            if (completion) {
                completion(image, source, from);
            }
        },
        options);
    // After a synchronous completion m_ticket must stay 0; otherwise isLoading() would stay true
    // and loadAgainIfTooSmall would never run again.
    if (!*settled) {
        m_ticket = ticket;
    }
}

void ImageView::loadAgainIfTooSmall()
{
    // Only a picture from the address can be fetched again, and never while a load is already in
    // flight.
    if (!m_showsUrlPicture || m_ticket != 0) {
        return;
    }
    const ImageLoader::Options needed = fitted(m_options);
    if (needed.shownSize == m_options.shownSize && needed.fit == m_options.fit) {
        return;  // what was asked for is what is needed
    }
    const QSizeF natural = m_image.size();
    // The pixels needed are the natural size scaled into the box with the fit, never more than
    // natural. Example: natural 400×300 in a 100×100 box needs 100×75 for AspectFit and 133×100
    // for AspectFill.
    const QSize pixels =
        needed.shownSize.isEmpty()
            ? natural.toSize()
            : natural.toSize().scaled(needed.shownSize, needed.fit).boundedTo(natural.toSize());
    // The need is compared with the pixels the shown picture actually holds, not with its natural
    // size.
    if (pixels.width() > m_image.pixels().width() || pixels.height() > m_image.pixels().height()) {
        // No completion: the caller's completion belonged to the first delivery; this load only
        // replaces the picture.
        load(needed, {});
    }
}

void ImageView::layoutSubviews()
{
    View::layoutSubviews();
    loadAgainIfTooSmall();
}

void ImageView::cancelImageLoad()
{
    if (m_ticket != 0) {
        // m_ticket is zeroed before cancel runs, so isLoading() is already false during it.
        ImageLoader::shared().cancel(std::exchange(m_ticket, 0));
    }
}

QRectF ImageView::imageRect() const
{
    const QRectF box = bounds();
    const QSizeF natural = m_image.size();
    // Without a picture nothing is drawn; the empty-size check also keeps the divisions below from
    // dividing by zero.
    if (m_image.isNull() || natural.isEmpty()) {
        return QRectF();
    }
    QSizeF drawn = natural;
    switch (m_contentMode) {
        case ContentMode::ScaleToFill:
            return box;
        case ContentMode::AspectFit:
            // Example: natural 400×300 in 200×200 gives AspectFit a scale of min(0.5, 0.667) =
            // 0.5, so 200×150 at y 25. AspectFill takes the max, so 266.7×200, which overflows
            // 33.3 on each side.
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

// The natural size, whatever size is offered.
QSizeF ImageView::sizeThatFits(const QSizeF &) const { return m_image.size(); }

void ImageView::draw(QPainter &painter) const { m_image.draw(painter, imageRect()); }

}  // namespace platform
