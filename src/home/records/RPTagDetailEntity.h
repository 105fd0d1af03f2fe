#pragma once

#include <QString>

#include "platform/foundation/Value.h"

// The header of the flash-sale page and of the catalog and tag list, with one fill per reply shape.
// A key the fill names and the reply lacks leaves its field empty, except `tagId` and `salesCounts`,
// whose text shows "(null)" for it.
class RPTagDetailEntity {
public:
    QString tagId;
    QString tag;  // the list's name
    QString imageUrl;
    QString tagDescription;
    QString productCounts;
    QString imageUrlBig;
    double currentTime = 0;  // the server's clock, in milliseconds as sent
    QString freshProductImageUrl;
    QString freshProductTitle;
    QString freshProductRecommend;
    QString salesCounts;  // "%@人在抢"
    QString freshProductDescription;

    // One tag record.
    void initWithDictionary(const platform::Value &dic);
    // The first page of a catalog or tag list.
    void initNewWithDictionary(const platform::Value &dic);
    // The flash-sale page's reply.
    void initFreshWidthDictionary(const platform::Value &dic);

    // The height of the sale's description in the header's 14-point text, as wide as it is laid out
    // on a screen `screenWidth` points wide.
    double getFreshRecomdHeigh(double screenWidth) const;
};
