#include <cstddef>
#include <cstdint>

#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

#include "ui/shared/records/RecordList.h"

#include "reports/records/RPRepoet2model.h"
#include "reports/records/RPReportBaseModel.h"
#include "reports/records/ReportDayGroups.h"

#include "Require.h"
#include "StoreReply.h"

using platform::Value;

namespace {

// The reports of the sections from `begin` on.
qint64 reportsFrom(const std::vector<ReportDayGroups::Section> &sections, size_t begin)
{
    qint64 reports = 0;
    for (size_t i = begin; i < sections.size(); ++i) reports += qint64(sections[i].size());
    return reports;
}

}  // namespace

// Input: a reply body as the store would send it to the report screens. It goes the way their replies
// go: read, judged by the envelope, then into the list's day groups (as a first page and as a later
// one), a report's head and the products of a report made of products. Besides not crashing, the
// sections keep what the day groups' rules say.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const ResponseEnvelope envelope = storeReply(data, size);
    if (!envelope.isSuccess()) {
        return 0;
    }
    const Value &reply = envelope.dictionary();
    const Value &groups = reply[QStringLiteral("result")];

    std::vector<ReportDayGroups::Section> sections;
    const qint64 counted = ReportDayGroups::replace(groups, sections);
    require(sections.size() == size_t(groups.array().size()));
    require(counted == reportsFrom(sections, 1));  // the first group does not count
    const size_t firstPage = sections.size();
    const qint64 later = ReportDayGroups::append(groups, sections);
    require(sections.size() == firstPage + (groups.array().empty() ? 0 : size_t(groups.array().size()) - 1));
    require(later == reportsFrom(sections, firstPage));

    RPReportBaseModel model;
    model.initWithDictonary(reply);
    require(RPReportBaseModel::hasHead(reply) || model.title.isEmpty());
    const Value &products = reply[QStringLiteral("productList")];
    require(recordsWithArray<RPRepoet2model>(products).size() == size_t(products.array().size()));
    return 0;
}
