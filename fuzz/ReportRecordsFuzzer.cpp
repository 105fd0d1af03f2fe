#include <cstddef>
#include <cstdint>

#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

#include "ui/shared/records/RecordList.h"

#include "reports/records/RPRepoet2model.h"
#include "reports/records/RPReportBaseModel.h"
#include "reports/records/ReportDayPaging.h"

#include "Require.h"
#include "StoreReply.h"

using platform::Value;

// Input: a reply body as the store would send it to the report screens. It goes the way their replies
// go: read, judged by the envelope, then into the list's day groups (as a first page and as a later
// one), a report's head and the products of a report made of products. Besides not crashing, the
// sections keep what the paging rules say.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ResponseEnvelope envelope = storeReply(data, size);
    if (!envelope.isSuccess()) {
        return 0;
    }
    const Value &reply = envelope.dictionary();
    const Value &groups = reply[QStringLiteral("result")];

    ReportDayPaging paging;
    std::vector<ReportDayPaging::Section> sections;
    paging.pageArrived(paging.reload(), groups, sections);
    require(sections.size() == size_t(groups.array().size()));
    const size_t firstPage = sections.size();
    paging.pageArrived(paging.nextPage(), groups, sections);
    require(sections.size() == firstPage + (groups.array().empty() ? 0 : size_t(groups.array().size()) - 1));
    for (int display = 0; display < 60; ++display) paging.rowWillDisplay();
    require(paging.indexD() >= 0 && paging.indexD() < ReportDayPaging::kDisplayCycle);

    RPReportBaseModel model;
    model.initWithDictonary(reply);
    require(RPReportBaseModel::hasHead(reply) || model.title.isEmpty());
    const Value &products = reply[QStringLiteral("productList")];
    require(recordsWithArray<RPRepoet2model>(products).size() == size_t(products.array().size()));
    return 0;
}
