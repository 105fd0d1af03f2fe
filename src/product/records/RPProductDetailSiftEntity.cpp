/*
 * Two reviews with text heights of 40 and 60 give 109 + 129 = 238; no reviews give 0.
 */
#include "product/records/RPProductDetailSiftEntity.h"

double RPProductDetailSiftEntity::getCommentHeight(double screenWidth) const
{
    double height = 0;
    for (const auto &comment : commentsArr) height += comment->getCommentHeight(screenWidth) + 69;
    return height;
}
