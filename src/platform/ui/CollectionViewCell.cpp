/*
 * Builds a cell with the item's frame, taking all its behaviour from ListCell.
 */
#include "platform/ui/CollectionViewCell.h"

namespace platform {

CollectionViewCell::CollectionViewCell(const QRectF &frame) : ListCell(frame) {}

}  // namespace platform
