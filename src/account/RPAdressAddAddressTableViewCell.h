#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "platform/ui/PickerViewDataSource.h"
#include "platform/ui/PickerViewDelegate.h"

#include "account/AreaList.h"
#include "account/RPAdressAddBaseTableViewCell.h"

namespace platform {
class PickerView;
}

// The province/city/district row of the new-address form. Its field takes a three-column picker over
// the shipped area list in place of a keyboard; every choice in the picker writes the three names
// into the form's parameters and shows them in the field. The list's first province, city and
// district stand ready until a choice, but nothing is written before one.
// The picker is a whole wheel with the area sheets' "取消" / "确定" strip above it (a wheel of 100
// points showed barely three rows and nothing to close it with): "确定" takes the area the wheel
// shows, also one never turned to, and "取消" takes back what was chosen since the picker opened.
class RPAdressAddAddressTableViewCell : public RPAdressAddBaseTableViewCell,
                                        public platform::PickerViewDataSource,
                                        public platform::PickerViewDelegate {
public:
    explicit RPAdressAddAddressTableViewCell(
        const std::vector<AreaList::Province> &areaList = AreaList::shipped());

    void attach(const std::shared_ptr<RPAddressAddTableViewController> &form) override;
    void didBeginEditing(platform::TextField &field) override;

    int numberOfComponents(platform::PickerView &) override { return 3; }
    int numberOfRows(platform::PickerView &, int component) override;
    QString titleForRow(platform::PickerView &, int row, int component) override;
    void didSelectRow(platform::PickerView &picker, int row, int component) override;

    std::shared_ptr<platform::PickerView> pickView;
    QString state;
    QString city;
    QString district;
    std::vector<AreaList::Province> provinces;
    std::vector<AreaList::City> citys;
    QStringList areas;

private:
    // The wheel's rows and what the form showed and held when the picker opened.
    struct Opened {
        int rows[3] = {0, 0, 0};
        QString shown;
        QString province;
        QString city;
        QString district;
    };

    void takeProvince(size_t index);
    void takeCity(size_t index);
    // The three names into the form's parameters and the field.
    void writeChoice();
    void putInForm(const QString &province, const QString &cityName, const QString &districtName) const;
    void confirmWheel();
    void takeBack();

    Opened m_opened;
};
