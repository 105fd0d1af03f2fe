#pragma once

#include <QString>

#include "net/RPRequest.h"
#include "net/ServiceAddress.h"

// What the product screens' requests share: the store's main host, the stored session, and the one
// request for a page of a product's reviews.
namespace productrequests {

// `path` on the main API host.
using serviceaddress::mainApi;
// A stored user default as text ("" when absent).
QString stored(const QString &key);
// Page `page` (from 1) of the product's reviews, kPageSize a page, with the stored session.
void reviewPage(const QString &productId, qint64 page, RPRequest::CallBack callBack);

constexpr qint64 kPageSize = 20;

}  // namespace productrequests
