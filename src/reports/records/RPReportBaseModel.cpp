/*
 * Reads a report's head, the first entry of a detail answer's result, into text fields. It also
 * answers whether an answer has such a head and whether the shopper praised the report.
 */
#include "reports/records/RPReportBaseModel.h"

#include "ui/shared/records/RecordFields.h"

using platform::Value;

namespace {

// initWithDictonary and hasHead both find the head here, so they always agree on which entry
// counts.
const Value &headOf(const Value &answer) { return answer["result"].at(0); }

}  // namespace

void RPReportBaseModel::initWithDictonary(const Value &answer)
{
    const Value &head = headOf(answer);
    // Without an object head the function returns at once and leaves the current fields as they
    // are.
    if (!head.isObject()) return;
    bgImg = recordfields::asSent(head["bgImg"]);
    title = recordfields::asSent(head["title"]);
    profileImageUrl = recordfields::asSent(head["profileImageUrl"]);
    adminName = recordfields::asSent(head["adminName"]);
    reportDes = recordfields::asSent(head["description"]);
    content = recordfields::asSent(head["content"]);
    content2 = recordfields::asSent(head["content2"]);
    dailyId = recordfields::asSent(head["dailyId"]);
    praiseCount = recordfields::asSent(head["praiseCount"]);
    // isPraise is kept as the text sent; isPraised is what turns it into a flag.
    isPraise = recordfields::asSent(head["isPraise"]);
    createTime = recordfields::calendarDate(head["createTime"]);
}

bool RPReportBaseModel::hasHead(const Value &answer) { return headOf(answer).isObject(); }

// The text is read through Value's intValue, and any nonzero number counts. So "1" is praised and
// "0" is not.
bool RPReportBaseModel::isPraised() const { return Value(isPraise).intValue() != 0; }
