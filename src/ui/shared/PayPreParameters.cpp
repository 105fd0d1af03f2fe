/*
 * Cuts an order number to its first 20 characters; a shorter number is returned whole.
 */
#include "ui/shared/PayPreParameters.h"

QString PayPreParameters::orderNo(const QString &orderSn) { return orderSn.left(20); }
