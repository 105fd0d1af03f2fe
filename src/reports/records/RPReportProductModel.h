#pragma once

#include <QString>

#include "ui/shared/records/ProductCardRecord.h"

// One related product of a report article. The article screen makes it empty and sets productId,
// imageUrl, title and the two prices itself; it shows in the shared product card.
class RPReportProductModel : public ProductCardRecord {
public:
    QString productId;
    QString praiseCount;          // never filled
    QString productTopImgCounts;  // never filled
    QString isPraise;             // never filled
    QString productDescription;   // never filled
};
