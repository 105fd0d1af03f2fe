/*
 * Builds the price-zone block: three picture tiles made once in the constructor, each tagged with
 * its index. initWithEntitys keeps the themes and fills or clears each tile. A tap reaches
 * tapAction with the tile's tag, which picks the theme at that index and opens its page.
 */
#include "home/RPHomeRecomTh4recomsCell.h"

#include <algorithm>

#include "platform/services/AnalyticsReporter.h"

#include "ui/shared/scenes/SujectScene.h"

#include "home/HomeCellParts.h"

namespace {

// A quarter of the width less 30, for example 86.25 on a 375-point screen.
double smallTileHeight() { return (platform::screen::width() - 30) * 0.25; }

}  // namespace

double RPHomeRecomTh4recomsCell::cellHeight()
{
    // Wide tile, two 10-point margins, small row and a bottom margin: 177.5 + 20 + 86.25 + 10 =
    // 293.75 on a 375-point screen.
    return (platform::screen::width() - 20) * 0.5 + 10 + 10 + smallTileHeight() + 10;
}

RPHomeRecomTh4recomsCell::RPHomeRecomTh4recomsCell(const QRectF &frame) : RPHomeBaseCollectionViewCell(frame)
{
    const double W = platform::screen::width();
    // Two small tiles share the width with 10-point margins at both sides and between them.
    const double smallWidth = (W - 30) * 0.5;
    const double smallHeight = smallTileHeight();
    setCellSize(cellHeight());
    setBackgroundColor(Qt::white);

    const QRectF wide(10, 10, W - 20, (W - 20) * 0.5);
    const double smallTop = wide.bottom() + 10;
    const QRectF tileFrames[kTileCount] = {wide, QRectF(10, smallTop, smallWidth, smallHeight),
                                           QRectF(smallWidth + 10 + 10, smallTop, smallWidth, smallHeight)};

    contentView()->addSubview(homecellparts::makeHairline(0));
    contentView()->addSubview(homecellparts::makeHairline(bounds().height() - 0.5));

    for (std::size_t i = 0; i < kTileCount; ++i) {
        auto tile = platform::makeView<RPHomeReconTh4reconsImg>(tileFrames[i]);
        // The tag equals the tile's index, which tapAction uses to pick the theme.
        tile->setTag(static_cast<int>(i));
        homecellparts::addTapAction(*tile, [this](int tag) { tapAction(tag); });
        contentView()->addSubview(tile);
        m_recomContent.push_back(std::move(tile));
    }
}

void RPHomeRecomTh4recomsCell::initWithEntitys(const std::vector<std::shared_ptr<RPRecomThEntity>> &entitys)
{
    // Kept so taps can find the theme of each tile.
    m_entitys = entitys;
    for (std::size_t i = 0; i < kTileCount; ++i) {
        // A tile left over from a fill with more themes must not show a theme it no longer opens.
        if (i < entitys.size() && entitys[i])
            m_recomContent[i]->initWithEntity(*entitys[i]);
        else
            m_recomContent[i]->clear();
    }
}

void RPHomeRecomTh4recomsCell::tapAction(int tag)
{
    // A tag beyond either the themes or the tiles opens nothing.
    if (tag < 0 || static_cast<std::size_t>(tag) >= std::min(m_entitys.size(), kTileCount)) return;
    const auto theme = m_entitys[static_cast<std::size_t>(tag)];
    if (!theme) return;
    // The event numbers tiles from 1.
    platform::AnalyticsReporter::shared().event(QStringLiteral("New_Home_zone_%1").arg(tag + 1));
    open(SujectScene{theme->themeId, /*isHeadView=*/false, theme->plusPrice, theme->plusAddPrice});
}
