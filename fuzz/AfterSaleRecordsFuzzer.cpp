#include <cstddef>
#include <cstdint>

#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

#include "ui/shared/records/DateText.h"
#include "ui/shared/records/RecordFields.h"
#include "ui/shared/records/RecordList.h"

#include "aftersale/records/RPAfterSaleFinishModel.h"
#include "aftersale/records/RPAfterSaleListModel.h"
#include "aftersale/records/RPAfterSaleReasonModel.h"
#include "aftersale/records/RPAfterSaleScheduleHeadModel.h"
#include "aftersale/records/RPAfterSaleScheduleModel.h"

#include "Require.h"
#include "StoreReply.h"

using platform::Value;
using recordfields::asSent;

namespace {

// What every after-sale screen shows of a date: the text of a server time.
void showDate(const Value &milliseconds) { datetext::fromMilliseconds(asSent(milliseconds)); }

}  // namespace

// Input: a reply body as the store would send it to the after-sale screens: a reason list, a page of
// the case list, a case's progress (the case and its steps) and a finished case. It goes the way those
// replies go: read, judged by the envelope, then into each screen's records and the texts their rows
// make of them. Besides not crashing, every item of a list makes one record, and the result names one
// of the three kinds of claim.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ResponseEnvelope envelope = storeReply(data, size);
    if (!envelope.isSuccess()) {
        return 0;
    }
    const Value &result = envelope.result();
    const size_t items = result.array().size();

    require(RPAfterSaleReasonModel::reasonsWithArray(result).size() == items);

    const auto cases = recordsWithArray<RPAfterSaleListModel>(result);
    require(cases.size() == items);
    for (const auto &shown : cases) {
        shown->finished();
        showDate(shown->createTime);
        asSent(shown->applySn);
        asSent(shown->imageUrl);
    }

    RPAfterSaleScheduleHeadModel head;
    head.initWithDictionary(result);
    head.isExchange();
    head.goodsReceived();
    for (const Value &picture : result[QStringLiteral("imageUrls")].array()) asSent(picture);
    showDate(head.createTime);
    const Value &stepList = envelope[QStringLiteral("stepList")];
    const auto steps = recordsWithArray<RPAfterSaleScheduleModel>(stepList);
    require(steps.size() == stepList.array().size());
    for (const auto &step : steps) {
        step->fromStore();
        showDate(step->createTime);
    }

    RPAfterSaleFinishModel finished;
    finished.initWithDictionary(result);
    const QString kind = finished.kindText();
    require(kind == QStringLiteral("退款退货") || kind == QStringLiteral("退款") ||
            kind == QStringLiteral("换货"));
    showDate(finished.finishTime);
    return 0;
}
