#pragma once

#include <QColor>
#include <QRectF>

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/CollectionView.h"

#include "net/ResponseEnvelope.h"

#include "home/records/RPTagEntity.h"

class RPTagCollectionViewCell;

// What the two interest-tag screens share: all tags from `/tag/list` in a three-column grid of
// picture tiles.
namespace taggrid {

QColor background();

// The grid at `frame`, tiles a third of the screen wide, registered for "cell".
std::shared_ptr<platform::CollectionView> make(const QRectF &frame);

// The tags of a good answer the server has not deleted, in its order.
std::vector<std::shared_ptr<RPTagEntity>> tagsWithReply(const ResponseEnvelope &envelope);
// The ids of the chosen tags, in order.
platform::Value chosenTagIds(const std::vector<std::shared_ptr<RPTagEntity>> &tags);

// The tile of `grid` for `indexPath`, showing `tag`.
std::shared_ptr<RPTagCollectionViewCell> tile(platform::CollectionView &grid,
                                              const platform::IndexPath &indexPath,
                                              const std::shared_ptr<RPTagEntity> &tag);
// A tap on a tile outside its picture turns the choice over as the picture does.
void tapTile(platform::CollectionView &grid, const platform::IndexPath &indexPath);

}  // namespace taggrid
