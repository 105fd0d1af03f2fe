/*
 * Shows the product's pictures as a horizontal paging carousel, square at screen width. Page dots
 * sit centred near its bottom and a postage badge sits in the lower right corner. initWithPics
 * fills the carousel and resizes the dots, and initWithModel toggles the badge. The cell then
 * serves as the carousel's own scroll delegate: it reports each drag to analytics and moves the
 * current dot as the pages slide.
 */
#include "product/RPProductDetailPicsCell.h"

#include <QUrl>

#include <cmath>

#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"

RPProductDetailPicsCell::RPProductDetailPicsCell(const QRectF &frame) : RPProductDetaiBaseTableViewCell(frame)
{
    const double width = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    setSize(QSizeF(width, width));
    m_srollView = platform::makeView<platform::ScrollView>(QRectF(0, 0, width, width));
    m_srollView->setPagingEnabled(true);
    m_srollView->setBounces(false);
    m_srollView->setShowsHorizontalScrollIndicator(false);
    contentView()->addSubview(m_srollView);
    m_pageControl = platform::makeView<platform::PageControl>();
    m_pageControl->setCenter(QPointF(width / 2, width - 20));
    contentView()->addSubview(m_pageControl);
    m_postalImageView = platform::makeView<platform::ImageView>(
        QRectF(width - 90, width - 40, 80, 30), platform::Image::named(QStringLiteral("包邮")));
    m_postalImageView->setHidden(true);
    contentView()->addSubview(m_postalImageView);
}

void RPProductDetailPicsCell::initWithPics(const std::vector<std::shared_ptr<RPProductDetailPicEntity>> &pics)
{
    const double width = platform::screen::width();
    // Pictures are added only while the carousel is still empty, so a cell that is filled again
    // keeps its first set. Picture i sits at x = i × width; on a 375-point screen, the third of
    // three sits at 750.
    if (m_srollView->subviews().empty() && !pics.empty()) {
        for (std::size_t i = 0; i < pics.size(); ++i) {
            auto picture =
                platform::makeView<platform::ImageView>(QRectF(width * double(i), 0, width, width));
            picture->setImageWithURL(QUrl(pics[i]->imageUrl),
                                     platform::Image::named(QStringLiteral("请稍等")));
            m_srollView->addSubview(picture);
        }
    }
    // Only the width counts here: three pictures on a 375-point screen give a content width of
    // 1125.
    m_srollView->setContentSize(QSizeF(width * double(pics.size()), 0));
    // The table shares its rows; the carousel follows its own scrolling from then on.
    if (const auto self = std::dynamic_pointer_cast<platform::ScrollViewDelegate>(weak_from_this().lock()))
        m_srollView->setDelegate(self);
    m_pageControl->setNumberOfPages(int(pics.size()));
    // Resizing the dots to fit the page count would shift them, so the old centre is kept and put
    // back.
    const QPointF centre = m_pageControl->center();
    m_pageControl->setSize(platform::PageControl::sizeForNumberOfPages(int(pics.size())));
    m_pageControl->setCenter(centre);
}

void RPProductDetailPicsCell::initWithModel(const RPProductDetailEntity &model)
{
    // Any postPrice other than exactly "0" hides the badge.
    m_postalImageView->setHidden(model.postPrice != QLatin1String("0"));
}

void RPProductDetailPicsCell::scrollViewWillBeginDragging(platform::ScrollView &)
{
    // Sent once at the start of each drag, not on every scroll step.
    platform::AnalyticsReporter::shared().event(QStringLiteral("Product_Scroll"));
}

void RPProductDetailPicsCell::scrollViewDidScroll(platform::ScrollView &scrollView)
{
    double x = scrollView.contentOffset().x();
    // No pulling past the first picture.
    if (x <= 0) {
        scrollView.setContentOffset(QPointF(0, scrollView.contentOffset().y()));
        x = 0;
    }
    const double width = scrollView.width();
    // The page is the offset over the width, rounded to the nearest whole page. At 375 points
    // wide, an offset of 600 gives 1.6 + 0.5, floored to 2, the third dot. The width check avoids
    // dividing by zero before layout.
    if (width > 0) m_pageControl->setCurrentPage(int(std::floor(x / width + 0.5)));
}
