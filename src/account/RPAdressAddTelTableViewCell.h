#pragma once

#include "account/RPAdressAddBaseTableViewCell.h"

// The mobile number, written under `telephone` and `mobilephone`, typed on the number pad.
class RPAdressAddTelTableViewCell : public RPAdressAddBaseTableViewCell {
public:
    RPAdressAddTelTableViewCell();
    void didBeginEditing(platform::TextField &field) override;
};
