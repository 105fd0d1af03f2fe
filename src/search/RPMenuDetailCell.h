#pragma once

#include <memory>

#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "search/records/RPShopCatalogEntity.h"

// An item of the second-level catalog grid: the catalog's square picture over its name.
class RPMenuDetailCell : public platform::CollectionViewCell {
public:
    explicit RPMenuDetailCell(const QRectF &frame);

    void initWithModel(const RPShopCatalogEntity &model);

    const std::shared_ptr<platform::ImageView> &shopImageView() const { return m_shopImageView; }
    const std::shared_ptr<platform::Label> &shopNameLabel() const { return m_shopNameLabel; }

private:
    std::shared_ptr<platform::ImageView> m_shopImageView;
    std::shared_ptr<platform::Label> m_shopNameLabel;
};
