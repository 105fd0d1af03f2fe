#pragma once

#include <memory>
#include <vector>

#include "platform/ui/ScrollViewDelegate.h"

#include "ui/shared/records/RPProductDetailEntity.h"

#include "product/RPProductDetaiBaseTableViewCell.h"
#include "product/records/RPProductDetailPicEntity.h"

namespace platform {
class ImageView;
class PageControl;
class ScrollView;
}  // namespace platform

// The product's pictures at the top of its page: one per page of a square carousel, with page dots
// and the free-postage badge. The row is as high as the screen is wide.
class RPProductDetailPicsCell : public RPProductDetaiBaseTableViewCell, public platform::ScrollViewDelegate {
public:
    explicit RPProductDetailPicsCell(const QRectF &frame = QRectF(0, 0, 320, 44));

    // Adds the pictures once, the first time there are any; the page count follows every call.
    void initWithPics(const std::vector<std::shared_ptr<RPProductDetailPicEntity>> &pics);
    // The badge shows for free postage ("0").
    void initWithModel(const RPProductDetailEntity &model);

    void scrollViewWillBeginDragging(platform::ScrollView &) override;
    void scrollViewDidScroll(platform::ScrollView &scrollView) override;

    const std::shared_ptr<platform::ScrollView> &srollView() const { return m_srollView; }
    const std::shared_ptr<platform::PageControl> &pageControl() const { return m_pageControl; }
    const std::shared_ptr<platform::ImageView> &postalImageView() const { return m_postalImageView; }

private:
    std::shared_ptr<platform::ScrollView> m_srollView;
    std::shared_ptr<platform::PageControl> m_pageControl;
    std::shared_ptr<platform::ImageView> m_postalImageView;
};
