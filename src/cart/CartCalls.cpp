/*
 * Turns cart screen changes into requests to the cart host. changeLines builds one record per line
 * through lineRecord, picks the path by the kind of change, and posts the array of records,
 * passing `done` on untouched.
 */
#include "cart/CartCalls.h"

#include "net/RPRequest.h"
#include "net/ServiceAddress.h"

#include "ui/shared/BodyFields.h"
#include "ui/shared/PurchaseCalls.h"

using platform::Value;
using Request = CartCalls::Request;

namespace {

// Maps each change to its path; the three delete kinds share one path.
QString pathOf(Request request)
{
    switch (request) {
        case Request::Increase:
        case Request::Decrease:
            return QStringLiteral("/cart/order/update");
        case Request::SelectOne:
        case Request::SelectAll:
            return QStringLiteral("/cart/order/enable");
        case Request::DeleteMarked:
        case Request::SwipeDelete:
        case Request::ClearInvalid:
            return QStringLiteral("/cart/order/delete");
    }
    // Reached only for a value outside the enum's listed cases.
    return QStringLiteral("/cart/order/update");
}

bool isDelete(Request request)
{
    return request == Request::DeleteMarked || request == Request::SwipeDelete ||
           request == Request::ClearInvalid;
}

}  // namespace

Value CartCalls::lineRecord(const PurchaseLine &line, Request request)
{
    Value record = PurchaseCalls::cartRecord(line);
    // Deletes send no isEnabled, so the host gets no selection for a line it removes.
    if (!isDelete(request)) bodyfields::insertPresent(record, "isEnabled", line.isEnabled);
    if (request == Request::Increase) record.insert(QStringLiteral("count"), QStringLiteral("1"));
    if (request == Request::Decrease) record.insert(QStringLiteral("count"), QStringLiteral("-1"));
    // A select-all sends no count, so the host changes only the selection.
    if (request == Request::SelectAll) record.remove(QStringLiteral("count"));
    if (request == Request::SwipeDelete || request == Request::ClearInvalid)
        record.remove(QStringLiteral("isBackapp"));
    return record;
}

void CartCalls::changeLines(Request request, const std::vector<PurchaseLine> &lines, Done done)
{
    Value records = Value::Array{};
    for (const PurchaseLine &line : lines) records.append(lineRecord(line, request));
    // The records go in the order of `lines`; an empty `lines` posts an empty array.
    RPRequest::requestPostWithPath(serviceaddress::cartApi(pathOf(request)), records, std::move(done));
}
