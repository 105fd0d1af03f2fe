/*
 * Fills one SKU property from a reply item, and reads its comma-separated value names and ids by
 * position.
 */
#include "ui/shared/records/RPProductDetailSkuEntity.h"

#include "ui/shared/records/RecordFields.h"

void RPProductDetailSkuEntity::initWithDictionary(const platform::Value &dic)
{
    proId = dic["proId"].text();
    proName = recordfields::asSent(dic["proName"]);
    proValueList = recordfields::asSent(dic["proValueList"]);
    proValueIdList = recordfields::asSent(dic["proValueIdList"]);
}

QStringList RPProductDetailSkuEntity::valueNames() const
{
    // An empty list gives no names rather than the single empty name that split would give.
    return proValueList.isEmpty() ? QStringList() : proValueList.split(QLatin1Char(','));
}

qint64 RPProductDetailSkuEntity::valueIdAt(qsizetype index) const
{
    const QStringList ids = proValueIdList.split(QLatin1Char(','));
    // For example, ids "101,102" with index 2 give 0, the same as no choice.
    return index >= 0 && index < ids.size() ? platform::Value(ids[index]).intValue() : 0;
}
