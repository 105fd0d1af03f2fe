#pragma once

#include <QtGlobal>

#include "net/RPRequest.h"

// The products the store finds for the shopper's interest tags (those stored under `SELECTE_TAGS`),
// as the hot-products screen and the interest-products row page through them.
namespace interestproducts {

// Asks for page `page` of 20; `callBack` gets the answer.
void request(qint64 page, RPRequest::CallBack callBack);

}  // namespace interestproducts
