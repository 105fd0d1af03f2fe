#include "product/records/RPProductDetailImageEntity.h"

#include <cmath>

#include "ui/shared/records/RecordFields.h"

std::shared_ptr<RPProductDetailImageEntity> RPProductDetailImageEntity::initRPProductDetailImageEntityWithDic(
    const platform::Value &dic, double screenWidth)
{
    auto entity = std::make_shared<RPProductDetailImageEntity>();
    entity->initWithDictionary(dic, screenWidth);
    return entity;
}

void RPProductDetailImageEntity::initWithDictionary(const platform::Value &dic, double screenWidth)
{
    imageUrl = recordfields::asSent(dic["imageUrl"]);
    imageHeight = float(dic["imageHeight"].doubleValue());
    imageWidth = float(dic["imageWidth"].doubleValue());
    // A width of 0 would divide by zero, and a size below 1 gives no row one could see. A size beyond
    // what a float holds reads as infinite and would give a row of no or infinite height.
    const auto usable = [](float size) { return std::isfinite(size) && size > 0; };
    cellHeight = usable(imageWidth) && usable(imageHeight)
                     ? double(imageHeight) / double(imageWidth) * screenWidth
                     : fallbackCellHeight(screenWidth);
}

double RPProductDetailImageEntity::fallbackCellHeight(double screenWidth) { return screenWidth; }
