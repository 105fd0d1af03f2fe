#pragma once

#include <QRectF>

#include <memory>

#include "platform/ui/CollectionViewCell.h"

#include "ui/shared/CardPicture.h"
#include "ui/shared/records/ProductCardRecord.h"

namespace platform {
class ImageView;
class Label;
class TextView;
class View;
}  // namespace platform

// The two-column product card of the product grids: square picture, title, selling price in red and
// the former price in grey, struck through. Grids register it for "cell" (registerClass) and fill each
// dequeued card with initWithEntity. The card keeps no record and takes no taps: the grid answers them.
class RPTagDetailCollectionViewCell : public platform::CollectionViewCell {
public:
    // Builds the card's fixed content (the picture and title, laid out from the card's size) and
    // styles it; the price labels are placed at each fill.
    explicit RPTagDetailCollectionViewCell(const QRectF &frame = QRectF());

    // Fills and lays out the card. The picture fades in the first time any card shows it for this
    // record (the record remembers it), and shows at once every later time.
    void initWithEntity(const std::shared_ptr<ProductCardRecord> &entity);
    // Picture (no fade), title and price text only, without laying anything out.
    void initTagDetailCellWithModel(const ProductCardRecord &model);

    void layoutSubviews() override;

    const std::shared_ptr<platform::ImageView> &picIV() const { return m_picIV; }
    const std::shared_ptr<platform::TextView> &titleTV() const { return m_titleTV; }
    const std::shared_ptr<platform::Label> &priceLbl() const { return m_priceLbl; }
    const std::shared_ptr<platform::Label> &basePriceLbl() const { return m_basePriceLbl; }
    const std::shared_ptr<platform::View> &deletView() const { return m_deletView; }

    static constexpr double kFadeDuration = cardpicture::kFadeDuration;

private:
    // What the card's layout file would hold: the picture and the title.
    void loadNib();
    void awakeFromNib();

    std::shared_ptr<platform::ImageView> m_picIV;
    std::shared_ptr<platform::TextView> m_titleTV;
    std::shared_ptr<platform::Label> m_priceLbl;
    std::shared_ptr<platform::Label> m_basePriceLbl;
    std::shared_ptr<platform::View> m_deletView;
};
