#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/Value.h"

// One picture of the product's picture-text description, with the height of the row that shows it at
// the full width of a screen `screenWidth` points wide.
class RPProductDetailImageEntity {
public:
    QString imageUrl;
    double cellHeight = 0;
    float imageHeight = 0;  // pixels
    float imageWidth = 0;   // pixels

    static std::shared_ptr<RPProductDetailImageEntity> initRPProductDetailImageEntityWithDic(
        const platform::Value &dic, double screenWidth);
    void initWithDictionary(const platform::Value &dic, double screenWidth);

    // The row a picture of unknown or impossible size gets: a square of the screen width, since its
    // proportions cannot be known before it arrives.
    static double fallbackCellHeight(double screenWidth);
};
