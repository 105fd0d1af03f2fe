/*
 * Builds one liked-product record from a list item. Nulls are replaced with a marker text before
 * six text fields and the flash flag are read.
 */
#include "account/records/RPMyWaresEntity.h"

#include "ui/shared/records/RecordFields.h"

std::shared_ptr<RPMyWaresEntity> RPMyWaresEntity::rPMyWaresEntityWith(const platform::Value &dic)
{
    // This marker differs from the one the message and report records use, so a null price here
    // reads as this text.
    const platform::Value copy = dic.replacingNulls(QStringLiteral("返回为NULL"));
    auto entity = std::make_shared<RPMyWaresEntity>();
    entity->imageUrl = recordfields::asSent(copy[QStringLiteral("imageUrl")]);
    entity->basePrice = recordfields::asSent(copy[QStringLiteral("basePrice")]);
    entity->praiseCount = recordfields::asSent(copy[QStringLiteral("praiseCount")]);
    entity->title = recordfields::asSent(copy[QStringLiteral("title")]);
    entity->productId = recordfields::asSent(copy[QStringLiteral("productId")]);
    entity->marketPrice = recordfields::asSent(copy[QStringLiteral("marketPrice")]);
    // Any non-zero integer sets the flag, so 1, 2 or -1 all mark a flash product, and 0 leaves it
    // off.
    entity->isFlash = copy[QStringLiteral("isFlash")].intValue() != 0;
    return entity;
}
