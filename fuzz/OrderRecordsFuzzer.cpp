#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

#include "ui/shared/records/RPIndentDetailsEntity.h"

#include "orders/records/OrderAmounts.h"
#include "orders/records/RPIndentAddressEntity.h"
#include "orders/records/RPLogisticsEntity.h"
#include "orders/records/RPMyIndentEntity.h"
#include "orders/records/RPWaitForPostModel.h"

#include "Require.h"
#include "StoreReply.h"

using platform::Value;

namespace {

// A null becomes an empty text, never a stand-in: the screens show these texts and send some back.
void requireEmptyForNull(const Value &item, const char *key, const QString &text)
{
    if (item[QLatin1String(key)].isNull()) require(text.isEmpty());
}

// An order of the lists: a state name only for the seven known states, the order number as the rows
// show it at most 12 characters.
void requireListRecord(const Value &item)
{
    const RPMyIndentEntity entry = RPMyIndentEntity::myIndentEntityWithDic(item);
    const bool known = entry.orderType >= 0 && entry.orderType <= 6;
    require(entry.typeName.isEmpty() != known);
    require(RPMyIndentEntity::shownOrderSn(entry.orderSn).size() <= 12);
    requireEmptyForNull(item, "title", entry.title);
    requireEmptyForNull(item, "skuDesc", entry.skuDesc);
}

// The detail's lines, address and amounts: the amount to pay is the store's total when it gave a
// positive one, else the goods, which add up the lines.
void requireDetail(const ResponseEnvelope &envelope)
{
    std::vector<RPIndentDetailsEntity> lines;
    qint64 goods = 0;
    for (const Value &item : envelope.result().array()) {
        lines.push_back(RPIndentDetailsEntity::indentDetailsModelWithDic(item));
        goods += lines.back().allPrice;
        requireEmptyForNull(item, "skuDesc", lines.back().skuDesc);
        requireEmptyForNull(item, "skuProps", lines.back().skuProps);
    }
    const OrderAmounts amounts = OrderAmounts::of(lines, envelope.dictionary());
    require(amounts.goods == goods);
    require(amounts.toPay() == (amounts.orderTotal > 0 ? amounts.orderTotal : goods));
    for (const Value &item : envelope[QStringLiteral("address")].array())
        requireEmptyForNull(item, "mobilephone",
                            RPIndentAddressEntity::indentAddressEntityWithDic(item).mobilephone);
}

}  // namespace

// Input: a reply body as the store would send it to the order screens: an order list (the orders or,
// in the review lists, an order's items), an order's detail with its lines, address and totals, or a
// parcel's trace. Each record is read as its screen reads it; besides not crashing, no null becomes a
// shown or resent text, a state outside the known ones has no name, and the amount to pay is one the
// detail can state.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ResponseEnvelope envelope = storeReply(data, size);
    for (const Value &item : envelope.result().array()) {
        requireListRecord(item);
        for (const Value &bought : item.array()) requireListRecord(bought);
        requireEmptyForNull(item, "title", RPWaitForPostModel::modelWithDic(item).tilte);
    }
    requireDetail(envelope);
    for (const Value &step : envelope.result()[QStringLiteral("data")].array())
        requireEmptyForNull(step, "context", RPLogisticsEntity::logEntityWithDic(step).context);
    return 0;
}
