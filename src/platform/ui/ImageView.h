#pragma once

#include <QUrl>

#include "platform/media/Image.h"
#include "platform/media/ImageLoader.h"
#include "platform/ui/View.h"

namespace platform {

// Shows one picture in its bounds. As on the phone it takes no touches unless user interaction is
// turned on, so a picture inside a row or button lets the tap through to it.
class ImageView : public View {
public:
    enum class ContentMode {
        ScaleToFill,  // stretched to the bounds
        AspectFit,    // whole picture, centred, letterboxed
        AspectFill,   // bounds covered, centred; overflows unless the view clips
        Center,       // natural size, centred
    };

    explicit ImageView(const QRectF &frame = QRectF(), Image image = Image());
    ~ImageView() override;

    const Image &image() const { return m_image; }
    void setImage(const Image &image);
    ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode);

    // Shows `placeholder` now and the picture at `url` when the loader delivers it; a failure leaves
    // the placeholder. Setting another address (or destroying the view) abandons this one: its picture
    // is not shown and `completion` is not called. `completion` runs after the picture is shown.
    // The picture is decoded for the bounds it is shown in and the content mode (whole when the bounds
    // are empty or the mode is Center); should the bounds grow past that, or the mode need more, it is
    // asked for again at the new size and replaces the one shown when it comes.
    void setImageWithURL(const QUrl &url, const Image &placeholder = Image(),
                         ImageLoader::Completion completion = {}, ImageLoader::Options options = {});
    void cancelImageLoad();
    // The address of the picture shown or on its way; empty for a picture set directly.
    const QUrl &imageUrl() const { return m_url; }
    // Whether a picture from an address is still on its way to this view.
    bool isLoading() const { return m_ticket != 0; }

    // Where the picture is drawn, in bounds coordinates; empty without a picture.
    QRectF imageRect() const;

    QSizeF sizeThatFits(const QSizeF &size) const override;
    void draw(QPainter &painter) const override;
    void layoutSubviews() override;

private:
    void show(const Image &image);
    // The load options for showing a picture in the current bounds and content mode.
    ImageLoader::Options fitted(ImageLoader::Options options) const;
    void load(ImageLoader::Options options, ImageLoader::Completion completion);
    // Asks for the picture of the address again when the one shown has fewer pixels than the bounds
    // and content mode now need.
    void loadAgainIfTooSmall();

    Image m_image;
    ContentMode m_contentMode = ContentMode::ScaleToFill;
    ImageLoader::Ticket m_ticket = 0;  // the load in flight, 0 for none
    QUrl m_url;                        // of the picture shown or coming, if any
    ImageLoader::Options m_options;    // what it was last asked for with
    bool m_showsUrlPicture = false;    // m_image came from m_url
};

}  // namespace platform
