/*
 * Declares the receiver's-name row with its fixed title, placeholder and key.
 */
#pragma once

#include "account/RPAdressAddBaseTableViewCell.h"

// The receiver's name.
class RPAdressAddNameTableViewCell : public RPAdressAddBaseTableViewCell {
public:
    RPAdressAddNameTableViewCell();
};
