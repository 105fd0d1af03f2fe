#pragma once

#include <memory>
#include <vector>

#include "ui/shared/records/RPProductDetailCommentEntity.h"

// The comments a report screen shows, oldest page first, in the order the service sent them. Its
// users replace the list whole.
class RPReportDetailEntity {
public:
    std::vector<std::shared_ptr<RPProductDetailCommentEntity>> commentList;
};
