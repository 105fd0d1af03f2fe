/*
 * Builds the WeChat Pay row by passing "wx", its icon and its name to the shared channel-row
 * constructor.
 */
#include "checkout/RPOrderSureBuyTwoTableViewCell.h"

RPOrderSureBuyTwoTableViewCell::RPOrderSureBuyTwoTableViewCell(const QRectF &frame)
    : RPOrderSureBuyTableViewCell(frame, QStringLiteral("wx"), QStringLiteral("微信new"),
                                  QStringLiteral("微信支付"))
{
}
