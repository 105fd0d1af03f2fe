#pragma once

#include <QString>

#include "platform/foundation/Value.h"

#include "net/RPRequest.h"

// The report service's calls as every report screen makes them. A shopper who is not logged in (an
// empty stored `token`) is sent as user "0"; the server decides what such a shopper may do.
namespace reportservice {

constexpr int kCommentPageSize = 20;

// `dailyId`, `tokenContent` and `userId`: the report's detail.
platform::Value detailParameters(const QString &dailyId);
// Praises the report, or withdraws the praise (`cancel`), for the shopper or the device.
void sendPraise(const QString &dailyId, bool cancel, RPRequest::CallBack callBack);
// Asks for page `currentPage` of the report's comments, 20 a page; the page travels as the caller
// gives it (a number or a text).
void requestComments(const QString &dailyId, const platform::Value &currentPage,
                     RPRequest::CallBack callBack);

}  // namespace reportservice
