#pragma once

#include <QJsonArray>

#include "ordering/Orders.h"

// The trace of a shipped order's parcel, as the carrier would report it: the steps reached by `nowMs`
// (one every few hours after shipping, from the vendor's warehouse to the shopper's city and door) and
// the delivery once the shopper confirmed receipt, newest first.
namespace parcelTrace {

QJsonArray entries(const Orders::Order &order, qint64 nowMs);
// A parcel code of the carrier for a newly shipped order.
QString newParcelCode(qint64 orderId, qint64 nowMs);
QString carrierName();

}  // namespace parcelTrace
