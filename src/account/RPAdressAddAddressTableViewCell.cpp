/*
 * Keeps the wheel's current province, city and district in `state`, `city` and `district`, with
 * `citys` and `areas` as the lists of the chosen province and city. takeProvince and takeCity
 * refill them, each falling back to the first entry of the next column. attach connects the picker
 * and the strip's buttons. didBeginEditing records the wheel and the form so takeBack can restore
 * them, and didSelectRow and confirmWheel write the choice through writeChoice.
 */
#include "account/RPAdressAddAddressTableViewCell.h"

#include "platform/ui/Button.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TextField.h"

#include "account/PickerStrip.h"
#include "account/RPAddressAddTableViewController.h"

RPAdressAddAddressTableViewCell::RPAdressAddAddressTableViewCell(
    const std::vector<AreaList::Province> &areaList)
    : RPAdressAddBaseTableViewCell(QStringLiteral("省市区"), QString(), {}), provinces(areaList)
{
    textField->setClearButtonMode(platform::TextField::ClearButtonMode::Always);
    const double w = platform::screen::width();
    pickView =
        platform::makeView<platform::PickerView>(QRectF(0, 0, w, platform::PickerView::kDefaultHeight));
    pickView->setBackgroundColor(Qt::white);
    textField->setInputView(pickView);
    const auto strip = PickerStrip::make(w);
    strip->setBackgroundColor(Qt::white);
    textField->setInputAccessoryView(strip);
    // Fills the wheel's lists before it is first shown.
    takeProvince(0);
}

void RPAdressAddAddressTableViewCell::attach(const std::shared_ptr<RPAddressAddTableViewController> &form)
{
    RPAdressAddBaseTableViewCell::attach(form);
    // shared_from_this gives the base type, so the cast recovers this cell for the picker.
    const auto self = std::dynamic_pointer_cast<RPAdressAddAddressTableViewCell>(shared_from_this());
    pickView->setDataSource(self);
    pickView->setDelegate(self);
    // The accessory view set in the constructor is a PickerStrip, which is what this cast relies
    // on.
    const auto &strip = static_cast<PickerStrip &>(*textField->inputAccessoryView());
    strip.canleBtn->addAction(weak_from_this(), [this](platform::Button &) { takeBack(); });
    strip.addButton->addAction(weak_from_this(), [this](platform::Button &) { confirmWheel(); });
}

void RPAdressAddAddressTableViewCell::didBeginEditing(platform::TextField &field)
{
    RPAdressAddBaseTableViewCell::didBeginEditing(field);
    // The record is reset first, so the names stay empty when the form cannot be locked.
    m_opened = Opened{};
    for (int column = 0; column < 3; ++column)
        m_opened.rows[column] = std::max(0, pickView->selectedRow(column));
    m_opened.shown = textField->text();
    if (const auto form = superVC.lock()) {
        m_opened.province = form->params[QStringLiteral("province")].text();
        m_opened.city = form->params[QStringLiteral("city")].text();
        m_opened.district = form->params[QStringLiteral("district")].text();
    }
}

void RPAdressAddAddressTableViewCell::confirmWheel()
{
    // With no provinces nothing is written, but the field still closes.
    if (!provinces.empty()) writeChoice();
    textField->resignFirstResponder();
}

void RPAdressAddAddressTableViewCell::takeBack()
{
    // The lists are rebuilt in order, because each one fills the next: for rows {3, 2, 5},
    // province 3 gives its cities, city 2 gives its districts, and district 5 is taken.
    takeProvince(size_t(m_opened.rows[0]));
    takeCity(size_t(m_opened.rows[1]));
    // QStringList::value gives empty text for an index out of range.
    district = areas.value(m_opened.rows[2]);
    for (int column = 0; column < 3; ++column) {
        // Each column is reloaded before its row is selected, so the row exists.
        pickView->reloadComponent(column);
        pickView->selectRow(m_opened.rows[column], column, false);
    }
    putInForm(m_opened.province, m_opened.city, m_opened.district);
    // The field and the parameters return to what they held when the picker opened, even if that
    // was nothing.
    textField->setText(m_opened.shown);
    textField->resignFirstResponder();
}

void RPAdressAddAddressTableViewCell::takeProvince(size_t index)
{
    // An index out of range gives empty names and lists, as takeProvince(0) does on an empty area
    // list.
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
    // A city without districts leaves `district` empty.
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
    // A new province resets the city column to row 0 and then falls through to reset the
    // districts: turning to province 2 takes its first city and first district.
    if (component == 0) {
        takeProvince(size_t(row));
        picker.reloadComponent(1);
        picker.selectRow(0, 1, true);
    }
    if (component <= 1) {
        // For column 0, takeProvince has already taken city 0.
        if (component == 1) takeCity(size_t(row));
        picker.reloadComponent(2);
        picker.selectRow(0, 2, true);
    } else {
        district = areas.value(row);
    }
    // Every turn is written at once, so the form holds what the wheel shows even before "确定".
    writeChoice();
}

void RPAdressAddAddressTableViewCell::writeChoice()
{
    putInForm(state, city, district);
    // The names are joined with single spaces; an empty district leaves a trailing space.
    textField->setText(QStringLiteral("%1 %2 %3").arg(state, city, district));
}

void RPAdressAddAddressTableViewCell::putInForm(const QString &province, const QString &cityName,
                                                const QString &districtName) const
{
    const auto form = superVC.lock();
    if (!form) return;
    form->params.insert(QStringLiteral("province"), province);
    form->params.insert(QStringLiteral("city"), cityName);
    form->params.insert(QStringLiteral("district"), districtName);
}
