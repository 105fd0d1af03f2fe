#include "account/RPAdressAddAddressTableViewCell.h"

#include "platform/ui/PickerView.h"
#include "platform/ui/TextField.h"

#include "account/RPAddressAddTableViewController.h"

RPAdressAddAddressTableViewCell::RPAdressAddAddressTableViewCell(
    const std::vector<AreaList::Province> &areaList)
    : RPAdressAddBaseTableViewCell(QStringLiteral("省市区"), QString(), {}), provinces(areaList)
{
    textField->setClearButtonMode(platform::TextField::ClearButtonMode::Always);
    pickView = platform::makeView<platform::PickerView>(QRectF(0, 0, platform::screen::width(), 100));
    pickView->setBackgroundColor(Qt::white);
    textField->setInputView(pickView);
    takeProvince(0);
}

void RPAdressAddAddressTableViewCell::attach(const std::shared_ptr<RPAddressAddTableViewController> &form)
{
    RPAdressAddBaseTableViewCell::attach(form);
    const auto self = std::dynamic_pointer_cast<RPAdressAddAddressTableViewCell>(shared_from_this());
    pickView->setDataSource(self);
    pickView->setDelegate(self);
}

void RPAdressAddAddressTableViewCell::takeProvince(size_t index)
{
    const bool known = index < provinces.size();
    state = known ? provinces[index].name : QString();
    citys = known ? provinces[index].cities : std::vector<AreaList::City>();
    takeCity(0);
}

void RPAdressAddAddressTableViewCell::takeCity(size_t index)
{
    const bool known = index < citys.size();
    city = known ? citys[index].name : QString();
    areas = known ? citys[index].areas : QStringList();
    district = areas.value(0);
}

int RPAdressAddAddressTableViewCell::numberOfRows(platform::PickerView &, int component)
{
    switch (component) {
        case 0:
            return int(provinces.size());
        case 1:
            return int(citys.size());
        default:
            return int(areas.size());
    }
}

QString RPAdressAddAddressTableViewCell::titleForRow(platform::PickerView &, int row, int component)
{
    switch (component) {
        case 0:
            return provinces[size_t(row)].name;
        case 1:
            return citys[size_t(row)].name;
        default:
            return areas.value(row);
    }
}

void RPAdressAddAddressTableViewCell::didSelectRow(platform::PickerView &picker, int row, int component)
{
    if (component == 0) {
        takeProvince(size_t(row));
        picker.reloadComponent(1);
        picker.selectRow(0, 1, true);
    }
    if (component <= 1) {
        if (component == 1) takeCity(size_t(row));
        picker.reloadComponent(2);
        picker.selectRow(0, 2, true);
    } else {
        district = areas.value(row);
    }
    if (const auto form = superVC.lock()) {
        form->params.insert(QStringLiteral("province"), state);
        form->params.insert(QStringLiteral("city"), city);
        form->params.insert(QStringLiteral("district"), district);
    }
    textField->setText(QStringLiteral("%1 %2 %3").arg(state, city, district));
}
