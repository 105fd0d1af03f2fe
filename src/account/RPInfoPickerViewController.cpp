/*
 * Serves a three-column province, city and district picker over an area list copied into the
 * sheet. make builds the sheet, its panel and the picker, then sets the sheet as the picker's data
 * source and delegate. The cursors m_province and m_city hold the chosen province and city, so the
 * later columns can be counted and titled. Every lookup is range-checked, so an empty list or an
 * out-of-range row gives zero rows or an empty title.
 */
#include "account/RPInfoPickerViewController.h"

#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"

namespace {

// Indexed by component, so only components 0, 1 and 2 have a width.
constexpr double kColumnWidths[] = {80, 100, 115};
// Each label is a little narrower than its column.
constexpr double kLabelWidths[] = {78, 95, 110};

}  // namespace

std::shared_ptr<RPInfoPickerViewController> RPInfoPickerViewController::make(
    const QRectF &frame, const std::vector<AreaList::Province> &areaList)
{
    auto sheet = platform::makeView<RPInfoPickerViewController>(frame, areaList);
    // The picker is framed by pickerFrame() and placed into baseView; both are used only after
    // buildPanel has run.
    sheet->buildPanel();
    sheet->picker = platform::makeView<platform::PickerView>(sheet->pickerFrame());
    sheet->picker->setBackgroundColor(Qt::white);
    sheet->picker->setShowsSelectionIndicator(true);
    sheet->picker->setDataSource(sheet);
    sheet->picker->setDelegate(sheet);
    sheet->baseView->addSubview(sheet->picker);
    return sheet;
}

RPInfoPickerViewController::RPInfoPickerViewController(const QRectF &frame,
                                                       std::vector<AreaList::Province> areaList)
    : PickerSheet(frame), m_provinces(std::move(areaList))
{
}

const AreaList::City *RPInfoPickerViewController::currentCity() const
{
    // Returns null when either cursor is beyond its list, including an empty list.
    if (m_province >= m_provinces.size()) return nullptr;
    const auto &cities = m_provinces[m_province].cities;
    return m_city < cities.size() ? &cities[m_city] : nullptr;
}

int RPInfoPickerViewController::numberOfRows(platform::PickerView &, int component)
{
    if (component == 0) return int(m_provinces.size());
    if (component == 1)
        return m_province < m_provinces.size() ? int(m_provinces[m_province].cities.size()) : 0;
    const AreaList::City *city = currentCity();
    return city ? int(city->areas.size()) : 0;
}

QString RPInfoPickerViewController::title(int row, int component) const
{
    // A negative row gives an empty title.
    if (row < 0) return QString();
    if (component == 0) return size_t(row) < m_provinces.size() ? m_provinces[size_t(row)].name : QString();
    if (component == 1) {
        if (m_province >= m_provinces.size()) return QString();
        const auto &cities = m_provinces[m_province].cities;
        return size_t(row) < cities.size() ? cities[size_t(row)].name : QString();
    }
    const AreaList::City *city = currentCity();
    // QStringList::value gives an empty string for an out-of-range row.
    return city ? city->areas.value(row) : QString();
}

std::shared_ptr<platform::View> RPInfoPickerViewController::viewForRow(
    platform::PickerView &, int row, int component, const std::shared_ptr<platform::View> &reusing)
{
    // A reused label keeps its setup, and only its text is replaced.
    auto label = std::dynamic_pointer_cast<platform::Label>(reusing);
    if (!label) {
        label = platform::makeView<platform::Label>(QRectF(0, 0, kLabelWidths[component], 30));
        label->setTextAlignment(platform::HorizontalAlignment::Center);
        label->setFont(platform::Font::system(14));
        label->setBackgroundColor(Qt::transparent);
    }
    label->setText(title(row, component));
    return label;
}

double RPInfoPickerViewController::widthForComponent(platform::PickerView &, int component)
{
    return kColumnWidths[component];
}

void RPInfoPickerViewController::didSelectRow(platform::PickerView &view, int row, int component)
{
    // Choosing a district moves no cursor and resets nothing.
    if (component == 2) return;
    if (component == 0) {
        m_province = size_t(row);
        // The city cursor is reset to 0 to match the reloaded city column, which is moved to its
        // first row.
        m_city = 0;
        view.reloadComponent(1);
        view.selectRow(0, 1, true);
    } else {
        m_city = size_t(row);
    }
    // Example: choosing city 3 of province 2 sets m_city to 3, then the district column is
    // reloaded with that city's areas and moved to row 0.
    view.reloadComponent(2);
    view.selectRow(0, 2, true);
}

void RPInfoPickerViewController::confirm()
{
    provinceStr = title(picker->selectedRow(0), 0);
    cityStr = title(picker->selectedRow(1), 1);
    districtStr = title(picker->selectedRow(2), 2);
    // Example: province "A", city "A", district "A" reports only "A"; province "A", city "B",
    // district "B" reports "A" and "B".
    if (provinceStr == cityStr && cityStr == districtStr) {
        cityStr.clear();
        districtStr.clear();
    } else if (cityStr == districtStr) {
        districtStr.clear();
    }
    // If no receiver is left, the names are still kept in the fields but not reported.
    if (const auto receiver = delegate.lock())
        receiver->pickerDidSelectedWithProstr(provinceStr, cityStr, districtStr);
}
