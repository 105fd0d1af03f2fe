#pragma once

#include <memory>
#include <vector>

#include "home/RPHomeBaseCollectionViewCell.h"
#include "home/RPHomeReconTh4reconsImg.h"
#include "home/records/RPRecomThEntity.h"

// The home feed's price-zone block: up to three theme pictures, one wide on top and two half-width
// below it; each opens its theme page with the theme's add-on prices.
class RPHomeRecomTh4recomsCell : public RPHomeBaseCollectionViewCell {
public:
    static constexpr std::size_t kTileCount = 3;

    explicit RPHomeRecomTh4recomsCell(const QRectF &frame);

    // The wide tile (half as high as it is wide), a half-width row below it, and their margins.
    static double cellHeight();

    void initWithEntitys(const std::vector<std::shared_ptr<RPRecomThEntity>> &entitys);
    // A tap on the tile with tag `tag` (0 wide, 1 left, 2 right); a tile without a theme opens nothing.
    void tapAction(int tag);

    // In order: wide, left, right.
    const std::vector<std::shared_ptr<RPHomeReconTh4reconsImg>> &recomContent() const
    {
        return m_recomContent;
    }
    const std::vector<std::shared_ptr<RPRecomThEntity>> &entitys() const { return m_entitys; }

private:
    std::vector<std::shared_ptr<RPHomeReconTh4reconsImg>> m_recomContent;
    std::vector<std::shared_ptr<RPRecomThEntity>> m_entitys;
};
