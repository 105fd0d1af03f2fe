#pragma once

#include "orders/RPPayChannelTableViewCell.h"

// The Alipay row of an unpaid order.
class RPPayAliTableViewCell : public RPPayChannelTableViewCell {
public:
    RPPayAliTableViewCell()
        : RPPayChannelTableViewCell(QStringLiteral("alipay"), QStringLiteral("支付宝支付"),
                                    QStringLiteral("zhifubao"))
    {
    }
};
