/*
 * Sums the reviews' heights, each with 69 points of row padding; two reviews of 40 give 218.
 */
#include "product/RPProductDetailSiftEntity.h"

double RPProductDetailSiftEntity::getCommentHeight() const
{
    double height = 0;
    for (const auto &comment : commentsArr) height += comment->getCommentHeight() + 69;
    return height;
}
