#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/ScrollView.h"

#include "home/RPHomeProductBtn.h"

// The sideways strip under the flash-sale and theme pictures: ten product tiles, hidden until a fill
// shows them, and a see-all tile after the tenth place.
class HomeTileStrip : public platform::ScrollView {
public:
    static constexpr std::size_t kTileCount = 10;

    // A tap on a shown tile calls `onTile` with the tile's tag, a tap on the see-all tile `onSeeAll`.
    // The strip is its cell's, so the callbacks may refer to the cell.
    HomeTileStrip(const QRectF &frame, std::function<void(int tag)> onTile, std::function<void()> onSeeAll);

    const std::vector<std::shared_ptr<RPHomeProductBtn>> &buttonContent() const { return m_tiles; }
    const std::shared_ptr<RPHomeProductBtn> &seeAllTile() const { return m_seeAll; }

    // Hides every tile, then shows the first `count` of them (ten at most), tagged with their place and
    // filled by `fill`, so a strip never keeps the tiles of an earlier fill.
    void showTiles(std::size_t count,
                   const std::function<void(RPHomeProductBtn &tile, std::size_t index)> &fill);

private:
    std::vector<std::shared_ptr<RPHomeProductBtn>> m_tiles;
    std::shared_ptr<RPHomeProductBtn> m_seeAll;
};
