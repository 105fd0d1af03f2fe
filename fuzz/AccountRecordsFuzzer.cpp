#include <cstddef>
#include <cstdint>

#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

#include "ui/shared/records/BadgeText.h"
#include "ui/shared/records/DateText.h"
#include "ui/shared/records/RPAddressListEntity.h"
#include "ui/shared/records/RecordList.h"

#include "account/records/RPMyInfoEntity.h"
#include "account/records/RPMyMessaageEntity.h"
#include "account/records/RPMyWaresEntity.h"
#include "account/records/RPNewsDailyEntity.h"

#include "Require.h"
#include "StoreReply.h"

using platform::Value;

// Input: a reply body as the store would send it to the account screens: the profile (personal centre
// and profile editing), the address book, the messages and the two favourites lists. It goes the way
// those replies go: read, judged by the envelope, then into each screen's records. Besides not
// crashing, the address book keeps one address per item.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ResponseEnvelope envelope = storeReply(data, size);
    if (!envelope.isSuccess()) {
        return 0;
    }
    const Value &result = envelope.result();

    RPMyInfoEntity::rpMyInfoEntityWithDic(result);
    for (const char *counter : {"waitOrderCounts", "wpayOrderCounts", "wcomOrderCounts"}) {
        const Value &count = envelope[QLatin1String(counter)];
        BadgeText::of(count.isNull() ? Value() : count);
    }

    require(recordsWithArray<RPAddressListEntity>(result).size() == result.array().size());
    for (const Value &item : result.array()) {
        // A message row shows its date from the record's text.
        datetext::fromMilliseconds(RPMyMessaageEntity::rpMyMessaageEntityWith(item)->createTime);
        RPMyWaresEntity::rPMyWaresEntityWith(item);
        RPNewsDailyEntity::newsDailyEntityWithDic(item);
    }
    return 0;
}
