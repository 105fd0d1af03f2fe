/*
 * Declares the street-address row, a form row with a fixed title, placeholder and key.
 */
#pragma once

#include "account/RPAdressAddBaseTableViewCell.h"

// The street address.
class RPAdressAddAdressDetailableViewCell : public RPAdressAddBaseTableViewCell {
public:
    RPAdressAddAdressDetailableViewCell();
};
