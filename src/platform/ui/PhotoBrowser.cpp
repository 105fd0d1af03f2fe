/*
 * Presents photos as horizontal pages of a paging ScrollView, one ImageView per photo, laid side
 * by side. m_photos, m_photoViews and m_index move together: viewDidLoad builds one view per
 * photo, scrolling sets m_index from the offset, and deleting removes the entry from both vectors
 * before laying the pages out again. showCounter rewrites the counter label after each change to
 * the index or the count.
 */
#include "platform/ui/PhotoBrowser.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace platform {

namespace {

constexpr double kCounterHeight = 30;
constexpr double kCounterBottom = 40;
const QRectF kDeleteButtonFrame(0, 20, 70, 44);

// Gives an empty Image when the source view is gone or is not an ImageView.
Image thumbnail(const std::weak_ptr<View> &source)
{
    const auto view = std::dynamic_pointer_cast<ImageView>(source.lock());
    return view ? view->image() : Image();
}

}  // namespace

// The index is clamped to the list; an empty list clamps it to 0.
PhotoBrowser::PhotoBrowser(std::vector<Photo> photos, int index)
    : m_photos(std::move(photos)), m_index(std::clamp(index, 0, std::max(0, int(m_photos.size()) - 1)))
{
}

std::shared_ptr<PhotoBrowser> PhotoBrowser::show(ViewController &presenter, std::vector<Photo> photos,
                                                 int index, DeleteAction onDelete)
{
    // An empty list presents nothing and returns nullptr, so callers must check the result.
    if (photos.empty()) return nullptr;
    auto browser = std::make_shared<PhotoBrowser>(std::move(photos), index);
    browser->m_deleteAction = std::move(onDelete);
    presenter.presentViewController(browser, true);
    return browser;
}

void PhotoBrowser::viewDidLoad()
{
    const QRectF bounds = view()->bounds();
    view()->setBackgroundColor(Qt::black);
    m_pages = makeView<ScrollView>(bounds);
    m_pages->setPagingEnabled(true);
    m_pages->setBounces(false);
    m_pages->setShowsHorizontalScrollIndicator(false);
    for (const Photo &shown : m_photos) {
        auto photo = makeView<ImageView>(bounds);
        photo->setContentMode(ImageView::ContentMode::AspectFit);
        if (shown.url.isEmpty()) {
            // A photo without a url shows its in-memory image, or the source thumbnail when that
            // image is null.
            photo->setImage(shown.image.isNull() ? thumbnail(shown.sourceView) : shown.image);
        } else {
            // With a url, the thumbnail stands in as the placeholder until the image at the url
            // loads.
            photo->setImageWithURL(shown.url, thumbnail(shown.sourceView));
        }
        m_pages->addSubview(photo);
        m_photoViews.push_back(std::move(photo));
    }
    // Layout needs every page view in place, since it sets their frames and scrolls to m_index.
    layOutPages();
    m_pages->setDelegate(sharedAs<PhotoBrowser>());
    view()->addSubview(m_pages);

    // The counter sits kCounterBottom above the bottom edge: on a 640-tall view its top is at 640
    // − 40 − 30 = 570.
    m_counter = makeView<Label>(
        QRectF(0, bounds.height() - kCounterBottom - kCounterHeight, bounds.width(), kCounterHeight));
    m_counter->setTextColor(Qt::white);
    m_counter->setTextAlignment(HorizontalAlignment::Center);
    view()->addSubview(m_counter);
    showCounter();

    const std::weak_ptr<ViewController> self = weak_from_this();
    auto tap = TapGestureRecognizer::make();
    tap->addAction(self, [this](GestureRecognizer &) { close(); });
    view()->addGestureRecognizer(tap);

    if (m_deleteAction) {
        // Shifting the frame by the width less the button's width puts it against the right edge:
        // on a 320-wide view it starts at x 250.
        m_deleteButton =
            makeView<Button>(kDeleteButtonFrame.translated(bounds.width() - kDeleteButtonFrame.width(), 0));
        m_deleteButton->setTitle(QStringLiteral("删除"));
        m_deleteButton->setTitleColor(Qt::white);
        m_deleteButton->addAction(self, [this](Button &) { deleteCurrentPhoto(); });
        view()->addSubview(m_deleteButton);
    }
}

void PhotoBrowser::layOutPages()
{
    const QRectF bounds = view()->bounds();
    // The content is one bounds width per photo: 4 photos on a 320-wide view give 1280 points,
    // page i starts at x = 320·i, and the offset shows page m_index.
    m_pages->setContentSize(QSizeF(bounds.width() * double(m_photos.size()), bounds.height()));
    for (std::size_t i = 0; i < m_photoViews.size(); ++i)
        m_photoViews[i]->setFrame(bounds.translated(bounds.width() * double(i), 0));
    m_pages->setContentOffset(QPointF(bounds.width() * m_index, 0));
}

void PhotoBrowser::deleteCurrentPhoto()
{
    if (!m_deleteAction || m_photos.empty()) return;
    // The index is taken before the erase, so the callback hears the position the photo had before
    // it was deleted.
    const int deleted = m_index;
    m_photos.erase(m_photos.begin() + deleted);
    m_photoViews[size_t(deleted)]->removeFromSuperview();
    m_photoViews.erase(m_photoViews.begin() + deleted);
    // Deleting the last photo moves the index back one; deleting any other keeps the index, which
    // now points at the next photo.
    m_index = std::clamp(m_index, 0, std::max(0, int(m_photos.size()) - 1));
    // The owner may close the browser itself; a list left empty closes it anyway.
    const DeleteAction action = m_deleteAction;
    action(deleted);
    if (m_photos.empty()) {
        close();
        return;
    }
    layOutPages();
    showCounter();
}

void PhotoBrowser::scrollViewDidScroll(ScrollView &scrollView)
{
    const double width = scrollView.bounds().width();
    if (width <= 0) return;
    // Rounds the offset to the nearest page: an offset of 500 on a 320 width gives 1.56, which is
    // page 2, then clamps it into the list.
    m_index =
        std::clamp(int(std::lround(scrollView.contentOffset().x() / width)), 0, int(m_photos.size()) - 1);
    showCounter();
}

void PhotoBrowser::showCounter()
{
    // Shown one-based: index 1 of 4 reads 2/4.
    m_counter->setText(QStringLiteral("%1/%2").arg(m_index + 1).arg(m_photos.size()));
}

void PhotoBrowser::close() { dismissViewController(true); }

}  // namespace platform
