#pragma once

#include <QString>

#include <memory>

#include "platform/ui/TableViewCell.h"

namespace platform {
class Label;
}

// The amounts of an order: the goods, the freight ("包邮" when there is none), the add-on offer's
// discount when the order has one, and what was paid.
class RPMyListTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 110;
    static constexpr double kHeightWithDiscount = 130;

    RPMyListTableViewCell();

    // Amounts in fen; `plusType` below 1 is an order without the add-on offer.
    void initWithAllMoneyStr(qint64 allMoney, qint64 pay, qint64 plusType, const QString &reduce,
                             qint64 reducePrice);
    // The freight in fen.
    void setPostPrice(qint64 postPrice);

    std::shared_ptr<platform::Label> listMoneyTitle;
    std::shared_ptr<platform::Label> allMoneyTitle;
    std::shared_ptr<platform::Label> allMoney;
    std::shared_ptr<platform::Label> logMoneyTitle;
    std::shared_ptr<platform::Label> logMoney;
    std::shared_ptr<platform::Label> reduceLabel;
    std::shared_ptr<platform::Label> reducePriceLabel;
    std::shared_ptr<platform::Label> payMoneyTitle;
    std::shared_ptr<platform::Label> payMoney;
    qint64 plusType = 0;
};
