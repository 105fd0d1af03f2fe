#pragma once

#include "orders/RPPayChannelTableViewCell.h"

// The WeChat Pay row of an unpaid order.
class RPPayWxTableViewCell : public RPPayChannelTableViewCell {
public:
    RPPayWxTableViewCell()
        : RPPayChannelTableViewCell(QStringLiteral("wx"), QStringLiteral("微信支付"),
                                    QStringLiteral("weixinpay"))
    {
    }
};
