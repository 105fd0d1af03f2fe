/*
 * Holds what the two tag screens share: building the three-column grid, reading the undeleted tags
 * from a reply, collecting the chosen tag ids, filling a tile and handling a tap on a tile. The
 * choice lives in each `RPTagEntity`, and tiles only show it and flip it, so `chosenTagIds` can
 * read the choices without the grid.
 */
#include "home/TagGrid.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/records/RecordList.h"

#include "home/RPTagCollectionViewCell.h"
#include "home/RPTagSelectLayout.h"

namespace taggrid {

QColor background() { return smallviews::pageGrey(); }

std::shared_ptr<platform::CollectionView> make(const QRectF &frame)
{
    auto layout = std::make_shared<RPTagSelectLayout>();
    const double width = platform::screen::width() / 3;
    // For example, a 375-wide screen gives tiles 125 by 140, which hold an 85-square picture at y
    // 20 and a 20-high title ending at y 130.
    layout->setItemSize(QSizeF(width, width + 15));
    layout->setMinimumInteritemSpacing(0);
    layout->setMinimumLineSpacing(0);
    auto grid = platform::makeView<platform::CollectionView>(frame, layout);
    grid->registerClass<RPTagCollectionViewCell>(QStringLiteral("cell"));
    grid->setBackgroundColor(background());
    return grid;
}

std::vector<std::shared_ptr<RPTagEntity>> tagsWithReply(const ResponseEnvelope &envelope)
{
    return keptRecordsWithArray<RPTagEntity>(
        envelope.result(), [](const RPTagEntity &tag) { return tag.isDeleted == QLatin1String("0"); });
}

platform::Value chosenTagIds(const std::vector<std::shared_ptr<RPTagEntity>> &tags)
{
    platform::Value::Array ids;
    // The ids follow the order of `tags`, not the order in which they were chosen.
    for (const auto &tag : tags)
        if (tag->isChosen()) ids.push_back(tag->tagId);
    return ids;
}

std::shared_ptr<RPTagCollectionViewCell> tile(platform::CollectionView &grid,
                                              const platform::IndexPath &indexPath,
                                              const std::shared_ptr<RPTagEntity> &tag)
{
    auto cell = std::static_pointer_cast<RPTagCollectionViewCell>(
        grid.dequeueReusableCell(QStringLiteral("cell"), indexPath));
    // The tile is transparent, so the grid's grey shows around the picture.
    cell->setBackgroundColor(Qt::transparent);
    cell->initWithEntity(tag);
    return cell;
}

void tapTile(platform::CollectionView &grid, const platform::IndexPath &indexPath)
{
    // The grid's own selection is cleared at once; the choice is kept only in the entity.
    grid.deselectItem(indexPath, false);
    // A cell that is not on screen, or that is not a tag tile, gives null here and the tap does
    // nothing.
    if (const auto cell = std::dynamic_pointer_cast<RPTagCollectionViewCell>(grid.cellForItem(indexPath)))
        cell->selecteAction();
}

}  // namespace taggrid
