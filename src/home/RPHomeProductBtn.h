#pragma once

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/shared/records/RPTagDetailProductEntity.h"

#include "home/records/RPHomeLightProductEntity.h"

// A product tile of the home feed's flash-sale and theme strips: picture in a thin frame, title, price
// and the former price struck through, with a sold-out mark for the flash sale. The tile's frame is
// the picture's square; the texts hang below it, where the strip leaves them room.
class RPHomeProductBtn : public platform::Button {
public:
    explicit RPHomeProductBtn(const QRectF &frame);

    // A flash-sale product: the flash price with the currency sign, sold out unless stock is left.
    void initWithEntity(const RPHomeLightProductEntity &entity);
    // A theme product: the market price as the bare number; the sold-out mark is left alone.
    void initWithNormalEntity(const RPTagDetailProductEntity &entity);

    const std::shared_ptr<platform::ImageView> &productImg() const { return m_productImg; }
    const std::shared_ptr<platform::TextView> &titleLbl() const { return m_titleLbl; }
    const std::shared_ptr<platform::Label> &priceLbl() const { return m_priceLbl; }
    const std::shared_ptr<platform::Label> &baseLbl() const { return m_baseLbl; }
    const std::shared_ptr<platform::View> &deleteView() const { return m_deleteView; }
    const std::shared_ptr<platform::ImageView> &saledImg() const { return m_saledImg; }

private:
    void fill(const ProductCardRecord &record, const QString &price);

    std::shared_ptr<platform::ImageView> m_productImg;
    std::shared_ptr<platform::TextView> m_titleLbl;
    std::shared_ptr<platform::Label> m_priceLbl;
    std::shared_ptr<platform::Label> m_baseLbl;
    std::shared_ptr<platform::View> m_deleteView;
    std::shared_ptr<platform::ImageView> m_saledImg;
};
