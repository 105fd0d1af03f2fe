#pragma once

#include <QString>

// Whom the area sheet tells the province, city and district chosen with "确定".
class RPInfoPickerViewControllerDelegate {
public:
    virtual ~RPInfoPickerViewControllerDelegate() = default;

    virtual void pickerDidSelectedWithProstr(const QString &province, const QString &city,
                                             const QString &area) = 0;
};
