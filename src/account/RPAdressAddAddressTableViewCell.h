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
class RPAdressAddAddressTableViewCell : public RPAdressAddBaseTableViewCell,
                                        public platform::PickerViewDataSource,
                                        public platform::PickerViewDelegate {
public:
    explicit RPAdressAddAddressTableViewCell(
        const std::vector<AreaList::Province> &areaList = AreaList::shipped());

    void attach(const std::shared_ptr<RPAddressAddTableViewController> &form) override;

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
    void takeProvince(size_t index);
    void takeCity(size_t index);
};
