#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/ui/PickerViewDataSource.h"
#include "platform/ui/PickerViewDelegate.h"

#include "account/AreaList.h"
#include "account/PickerSheet.h"
#include "account/RPInfoPickerViewControllerDelegate.h"

namespace platform {
class PickerView;
}

// The area sheet: three columns (province, city of that province, district of that city) over the
// shipped area list, starting on the first of each. Choosing a province or a city brings the columns
// after it back to their first rows. "确定" reports the three names, leaving out the city and district
// when they only repeat the province's name, and the district when it only repeats the city's.
// No screen opens it yet; it stands ready like the birthday sheet.
class RPInfoPickerViewController : public PickerSheet,
                                   public platform::PickerViewDataSource,
                                   public platform::PickerViewDelegate {
public:
    static std::shared_ptr<RPInfoPickerViewController> make(
        const QRectF &frame, const std::vector<AreaList::Province> &areaList = AreaList::shipped());
    RPInfoPickerViewController(const QRectF &frame, std::vector<AreaList::Province> areaList);

    void confirm() override;

    int numberOfComponents(platform::PickerView &) override { return 3; }
    int numberOfRows(platform::PickerView &, int component) override;
    std::shared_ptr<platform::View> viewForRow(platform::PickerView &, int row, int component,
                                               const std::shared_ptr<platform::View> &reusing) override;
    double widthForComponent(platform::PickerView &, int component) override;
    void didSelectRow(platform::PickerView &picker, int row, int component) override;

    std::shared_ptr<platform::PickerView> picker;
    QString provinceStr;
    QString cityStr;
    QString districtStr;
    std::weak_ptr<RPInfoPickerViewControllerDelegate> delegate;

private:
    QString title(int row, int component) const;
    const AreaList::City *currentCity() const;

    std::vector<AreaList::Province> m_provinces;
    size_t m_province = 0;
    size_t m_city = 0;
};
