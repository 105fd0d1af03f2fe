#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "ui/shared/records/RPProductDetailCommentEntity.h"

#include "product/records/RPProductDetailParamEntity.h"

// What the detail screen keeps of a product beyond its record: the parameter rows, and the reviews
// that the tabbed detail view pages in.
class RPProductDetailSiftEntity {
public:
    std::vector<std::shared_ptr<RPProductDetailParamEntity>> paramsArr;
    std::vector<std::shared_ptr<RPProductDetailCommentEntity>> commentsArr;
    QString urlString;

    // The summed height of the reviews' rows: each review's text height + 69.
    double getCommentHeight(double screenWidth) const;
};
