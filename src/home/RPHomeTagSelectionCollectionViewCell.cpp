/*
 * Builds the catalog strip. Each call of initWithEntity clears the scroll view and lays out one
 * square tile per catalog plus a trailing see-all tile, each tagged with its index. A tap hands
 * that tag to doneAction, which maps it back onto the stored catalogs, so the list kept by
 * initWithEntity must match the tiles it drew.
 */
#include "home/RPHomeTagSelectionCollectionViewCell.h"

#include <QUrl>

#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/scenes/SearchShopScene.h"
#include "ui/shared/scenes/TagDetailScene.h"

#include "home/HomeCellParts.h"

namespace {

// Tiles are 80 wide and start every 90, leaving 10 between them; tile d sits at x = 10 + 90·d, so
// the third tile (d = 2) starts at 190.
constexpr double kTileSide = 80;
constexpr double kTilePitch = 90;
constexpr double kMargin = 10;
constexpr double kNameHeight = 20;

void addCatalogFace(platform::ImageView &tile, const RPHomeCatalogEntity &catalog)
{
    tile.setImageWithURL(QUrl(catalog.imageUrl));
    const QRectF veilFrame = tile.bounds();
    // A 30% black veil over the whole tile, added before the name so the white name is drawn on
    // top of it and stands out over any picture.
    tile.addSubview(smallviews::filled(veilFrame, homecellparts::black(0.3)));
    auto name = platform::makeView<platform::Label>(QRectF(0, 0, veilFrame.width(), kNameHeight));
    name->setCenter(veilFrame.center());
    name->setTextAlignment(platform::HorizontalAlignment::Center);
    name->setTextColor(Qt::white);
    name->setText(catalog.catalogName);
    tile.addSubview(name);
}

}  // namespace

RPHomeTagSelectionCollectionViewCell::RPHomeTagSelectionCollectionViewCell(const QRectF &frame)
    : RPHomeBaseCollectionViewCell(frame)
{
    setCellSize(kCellHeight);
    setBackgroundColor(Qt::white);

    m_scollView = platform::makeView<platform::ScrollView>(bounds());
    m_scollView->setShowsHorizontalScrollIndicator(false);
    contentView()->addSubview(m_scollView);

    // Added after the scroll view, so the hairline along the bottom edge is drawn over the tiles.
    contentView()->addSubview(homecellparts::makeHairline(bounds().height() - 0.5));
}

void RPHomeTagSelectionCollectionViewCell::initWithEntity(
    const std::vector<std::shared_ptr<RPHomeCatalogEntity>> &entitys)
{
    // A reused cell would otherwise keep the previous catalogs' tiles under the new ones.
    m_scollView->removeAllSubviews();
    m_entitys = entitys;
    const std::size_t count = entitys.size();
    // Runs one past the last catalog: d == count is the see-all tile. With 3 catalogs there are 4
    // tiles and the content is 4 × 90 + 10 = 370 wide, the last tile ending at 360 with a 10
    // margin after it.
    for (std::size_t d = 0; d <= count; ++d) {
        auto tile = platform::makeView<platform::ImageView>(
            QRectF(kMargin + kTilePitch * static_cast<double>(d), kMargin, kTileSide, kTileSide));
        tile->setCornerRadius(6);
        tile->setClipsToBounds(true);
        // A null catalog leaves a blank tile that still takes taps; doneAction returns early for
        // it.
        if (d < count && entitys[d]) {
            addCatalogFace(*tile, *entitys[d]);
        } else if (d == count) {
            tile->setImage(platform::Image::named(QStringLiteral("home更多5")));
            tile->setBorderWidth(0.5);
            tile->setBorderColor(smallviews::lineGrey());
        }
        tile->setTag(static_cast<int>(d));
        homecellparts::addTapAction(*tile, [this](int tag) { doneAction(tag); });
        m_scollView->addSubview(tile);
    }
    // Sideways only: a height of 0 never scrolls down.
    m_scollView->setContentSize(QSizeF(static_cast<double>(count + 1) * kTilePitch + kMargin, 0));
}

void RPHomeTagSelectionCollectionViewCell::doneAction(int tag)
{
    // Tags are tile indices, so a negative one matches no tile.
    if (tag < 0) return;
    auto &analytics = platform::AnalyticsReporter::shared();
    const auto index = static_cast<std::size_t>(tag);
    // A tag at or past the catalog count is the see-all tile, which logs one fixed event and opens
    // the search page.
    if (index >= m_entitys.size()) {
        analytics.event(QStringLiteral("New_Home_recommendedCategory_11"));
        open(SearchShopScene{});
        return;
    }
    if (!m_entitys[index]) return;
    const QString tagId = m_entitys[index]->catalogId;
    // Catalog events count from 1: tag 0 logs the event ending in _1.
    analytics.event(QStringLiteral("New_Home_recommendedCategory_%1").arg(tag + 1));
    open(TagDetailScene{tagId});
}
