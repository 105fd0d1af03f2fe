/*
 * Builds the strip's ten tiles and its see-all tile once, then reuses them on every fill, changing
 * only which tiles are shown, their tags and their contents.
 */
#include "home/HomeTileStrip.h"

#include <algorithm>

namespace {

constexpr double kTileSide = 100;
// Tiles are 100 wide with 10 between them: tile i starts at 10 + 110i, so the tenth starts at 1000
// and the see-all tile at 1110.
constexpr double kTilePitch = 110;
constexpr double kFirstTileX = 10;
// The see-all tile's start of 1110, plus its 100-point width and a 10-point margin, gives 1220.
constexpr double kContentWidth = 1220;

}  // namespace

HomeTileStrip::HomeTileStrip(const QRectF &frame, std::function<void(int tag)> onTile,
                             std::function<void()> onSeeAll)
    : ScrollView(frame)
{
    for (std::size_t i = 0; i < kTileCount; ++i) {
        const double x = kFirstTileX + kTilePitch * static_cast<double>(i);
        auto tile = platform::makeView<RPHomeProductBtn>(QRectF(x, 0, kTileSide, kTileSide));
        tile->setHidden(true);
        // The tag is read at tap time; showTiles sets it to the tile's place.
        tile->addAction([onTile](platform::Button &button) { onTile(button.tag()); });
        addSubview(tile);
        m_tiles.push_back(std::move(tile));
    }

    const double seeAllX = kFirstTileX + kTilePitch * static_cast<double>(kTileCount);
    m_seeAll = platform::makeView<RPHomeProductBtn>(QRectF(seeAllX, 0, kTileSide, kTileSide));
    m_seeAll->productImg()->setImage(platform::Image::named(QStringLiteral("home更多5")));
    m_seeAll->addAction([onSeeAll = std::move(onSeeAll)](platform::Button &) { onSeeAll(); });
    addSubview(m_seeAll);
}

void HomeTileStrip::showTiles(std::size_t count,
                              const std::function<void(RPHomeProductBtn &tile, std::size_t index)> &fill)
{
    for (const auto &tile : m_tiles) tile->setHidden(true);
    // A count above ten shows only the first ten tiles, and a count of 0 leaves every tile hidden
    // while the see-all tile stays shown.
    for (std::size_t i = 0; i < std::min(count, kTileCount); ++i) {
        RPHomeProductBtn &tile = *m_tiles[i];
        tile.setTag(static_cast<int>(i));
        fill(tile, i);
        tile.setHidden(false);
    }
    // Sideways only: a height of 0 never scrolls down.
    setContentSize(QSizeF(kContentWidth, 0));
}
