#include <cstddef>
#include <cstdint>

#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

#include "ui/shared/records/RecordList.h"

#include "home/records/HomeFeedRecords.h"

#include "Require.h"
#include "StoreReply.h"

using platform::Value;

// Input: a reply body as the store would send it to the home feed. It goes the way each of the feed's
// replies goes: read, judged by the envelope, then into the records of the whole feed, of a page of
// recommended products and of the flash sale. Besides not crashing, the lists keep what they should.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ResponseEnvelope envelope = storeReply(data, size);
    if (!envelope.isSuccess()) {
        return 0;
    }
    const Value &reply = envelope.dictionary();

    HomeFeedRecords feed;
    feed.fillWithReply(reply);
    for (const auto &banner : feed.bannerContents) require(banner->bannerIsDeleted == QLatin1String("0"));
    for (const auto &catalog : feed.catalogContents) require(catalog->isDeleted == 0);
    require(feed.products.size() == reply[QStringLiteral("productList")].array().size());

    const Value &page = reply[QStringLiteral("result")];
    require(recordsWithArray<RPTagDetailProductEntity>(page).size() == page.array().size());
    RPHomeLightProductEntity::flashProductsWithReply(reply);
    return 0;
}
