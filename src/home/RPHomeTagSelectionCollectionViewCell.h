#pragma once

#include <memory>
#include <vector>

#include "platform/ui/ScrollView.h"

#include "home/RPHomeBaseCollectionViewCell.h"
#include "home/records/RPHomeCatalogEntity.h"

// The home feed's catalog strip: a sideways row of square catalog tiles, each opening its catalog's
// product list, and a last see-all tile that opens the search page.
class RPHomeTagSelectionCollectionViewCell : public RPHomeBaseCollectionViewCell {
public:
    static constexpr double kCellHeight = 100;

    explicit RPHomeTagSelectionCollectionViewCell(const QRectF &frame);

    // Rebuilds every tile: one per catalog, then the see-all tile.
    void initWithEntity(const std::vector<std::shared_ptr<RPHomeCatalogEntity>> &entitys);
    // A tap on the tile with tag `tag`.
    void doneAction(int tag);

    const std::shared_ptr<platform::ScrollView> &scollView() const { return m_scollView; }
    const std::vector<std::shared_ptr<RPHomeCatalogEntity>> &entitys() const { return m_entitys; }

private:
    std::shared_ptr<platform::ScrollView> m_scollView;
    std::vector<std::shared_ptr<RPHomeCatalogEntity>> m_entitys;
};
