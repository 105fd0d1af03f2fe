#pragma once

#include <QtGlobal>

// What a server cart row tells its screen: how many lines are marked for deletion after a mark changed.
class RPShopCarTableViewCellDelegate {
public:
    virtual ~RPShopCarTableViewCellDelegate() = default;

    virtual void changeBottomSelectedAllDelete(qint64 count) = 0;
};
