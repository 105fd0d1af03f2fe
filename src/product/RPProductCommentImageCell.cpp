/*
 * Shows a review's photos as a row of tappable thumbnails. initView rebuilds the row from the
 * addresses and keeps up to kMaxPhotos thumbnails. Each thumbnail gets tag kFirstTag plus its
 * index. When there are more photos than that, signMore marks the last thumbnail with how many are
 * hidden. tapImage gives every photo to the photo browser, linking each shown one to its
 * thumbnail, and opens it at the tapped index.
 */
#include "product/RPProductCommentImageCell.h"

#include <QUrl>

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PhotoBrowser.h"
#include "platform/ui/TapGestureRecognizer.h"
#include "platform/ui/Window.h"

#include "ui/base/SmallViews.h"

RPProductCommentImageCell::RPProductCommentImageCell(const QRectF &frame) : TableViewCell(frame)
{
    contentView()->setFrame(QRectF(0, 0, platform::screen::width(), rowHeight()));
}

// On a 375-wide screen the side is about 64.7, so a row is about 74.7 high.
double RPProductCommentImageCell::thumbnailSide() { return platform::screen::width() / 5.8; }

double RPProductCommentImageCell::rowHeight() { return thumbnailSide() + 10; }

void RPProductCommentImageCell::initView(const QStringList &imageUrls)
{
    // Clears the previous thumbnails, so a reused row starts empty and subviews().back() later is
    // this call's last thumbnail.
    contentView()->removeAllSubviews();
    m_allPhotos = imageUrls;
    m_imageArr = imageUrls.mid(0, kMaxPhotos);
    const double side = thumbnailSide();
    for (qsizetype i = 0; i < m_imageArr.size(); ++i) {
        auto thumbnail =
            platform::makeView<platform::ImageView>(QRectF(double(i) * (side + 8) + 65, 0, side, side));
        thumbnail->setBorderWidth(0.5);
        thumbnail->setBorderColor(smallviews::lineGrey());
        thumbnail->setContentMode(platform::ImageView::ContentMode::AspectFill);
        thumbnail->setClipsToBounds(true);
        // The store's picture host sends a thumbnail of a picture for its address with "!v1".
        thumbnail->setImageWithURL(QUrl(m_imageArr[i] + QStringLiteral("!v1")));
        // The tag lets tapImage find the thumbnail again and work out the tapped index.
        thumbnail->setTag(kFirstTag + int(i));
        thumbnail->setUserInteractionEnabled(true);
        auto tap = platform::TapGestureRecognizer::make();
        tap->addAction([this](platform::GestureRecognizer &recognizer) { tapImage(recognizer); });
        thumbnail->addGestureRecognizer(tap);
        contentView()->addSubview(thumbnail);
    }
    // For example, five photos with three kept marks the third thumbnail "+2".
    if (m_allPhotos.size() > m_imageArr.size())
        signMore(*contentView()->subviews().back(), m_allPhotos.size() - m_imageArr.size());
}

void RPProductCommentImageCell::signMore(platform::View &lastThumbnail, qsizetype more) const
{
    // The sign covers the whole thumbnail.
    auto sign = platform::makeView<platform::Label>(lastThumbnail.bounds());
    sign->setBackgroundColor(smallviews::shade());
    sign->setTextColor(Qt::white);
    sign->setFont(platform::Font::system(17));
    sign->setTextAlignment(platform::HorizontalAlignment::Center);
    sign->setText(QStringLiteral("+%1").arg(more));
    // The tap is the thumbnail's.
    sign->setUserInteractionEnabled(false);
    lastThumbnail.addSubview(sign);
}

void RPProductCommentImageCell::tapImage(const platform::GestureRecognizer &tap)
{
    std::vector<platform::PhotoBrowser::Photo> photos;
    // Every photo goes to the browser, not only the ones shown.
    for (qsizetype i = 0; i < m_allPhotos.size(); ++i) {
        // Photos past the fourth have no thumbnail to open from or close to.
        platform::View *source =
            i < m_imageArr.size() ? contentView()->viewWithTag(kFirstTag + int(i)) : nullptr;
        photos.push_back(
            {QUrl(m_allPhotos[i]), source ? source->weak_from_this() : std::weak_ptr<platform::View>()});
    }
    // With no window or no root controller, the tap does nothing.
    platform::Window *shown = window();
    const auto presenter = shown ? shown->rootViewController() : nullptr;
    // The tapped thumbnail's tag minus kFirstTag is the index the browser opens at.
    if (presenter && tap.view())
        platform::PhotoBrowser::show(*presenter, std::move(photos), tap.view()->tag() - kFirstTag);
}
