#pragma once

#include <QString>

#include <memory>

#include "platform/ui/TableViewCell.h"

namespace platform {
class Label;
}

// The first row of an order's detail: its state in colour, its number and the time it was placed.
class RPMyIndentTypeTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 108;

    RPMyIndentTypeTableViewCell();

    // The state's name: the seven names of 0 to 6, "商品已下架" from 67 on, none for another number.
    static QString stateName(qint64 typeID);

    void initTime(const QString &time, const QString &tomCode, qint64 typeID);

    std::shared_ptr<platform::Label> timeLabel;
    std::shared_ptr<platform::Label> tomCodeStr;
    std::shared_ptr<platform::Label> indentType;
};
