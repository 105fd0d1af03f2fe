#pragma once

#include <memory>
#include <vector>

#include "platform/ui/PickerViewDataSource.h"
#include "platform/ui/PickerViewDelegate.h"
#include "platform/ui/View.h"

namespace platform {

class PickerColumn;

// A wheel picker of one or more columns, laid side by side and centred, each scrolling its rows
// through a band in the middle; the row in the band is the column's selected row. Rows show the
// delegate's view or title. The wheel shows whole rows: its rows stand as close to the delegate's
// height as lets an odd number of them fill the wheel, the middle one in the band, so that no row is
// cut at the wheel's top or bottom edge. A drag that comes to rest on a new row tells the delegate;
// selection from code does not. Data source and delegate are held weakly.
class PickerView : public View {
public:
    static constexpr double kDefaultRowHeight = 32;
    static constexpr double kDefaultHeight = 216;
    static constexpr double kTitleSize = 20;
    static constexpr double kColumnSpacing = 5;

    explicit PickerView(const QRectF &frame = QRectF());
    ~PickerView() override;

    void setDataSource(std::weak_ptr<PickerViewDataSource> dataSource);
    void setDelegate(std::weak_ptr<PickerViewDelegate> delegate);

    int numberOfComponents();
    int numberOfRows(int component);
    void reloadAllComponents();
    void reloadComponent(int component);

    void selectRow(int row, int component, bool animated);
    // -1 for a column without rows (or no such column).
    int selectedRow(int component);
    // The view shown for a row that is in sight, or nullptr.
    std::shared_ptr<View> viewForRow(int row, int component);

    // The two lines around the middle band.
    bool showsSelectionIndicator() const;
    void setShowsSelectionIndicator(bool shows);

    // The picker's width shared equally by its columns, less the spacing: the default column width.
    double evenColumnWidth() const;
    // How far apart the rows of a column stand: the delegate's row height, fitted to the wheel.
    double rowHeight(int component);
    // `wanted` stretched or shrunk so that an odd number of rows, at least one, fill `height`.
    static double wholeRowHeight(double wanted, double height);

    // Brings the column to rest on `row` and tells the delegate, as a drag that comes to rest there
    // does (selectRow() tells no one). Nothing happens for a row the column does not have.
    void settleOnRow(int row, int component);

    void layoutSubviews() override;

private:
    void loadIfNeeded();
    void placeColumns();
    std::shared_ptr<View> rowView(int row, int component, const std::shared_ptr<View> &reusing);
    void fitRows();

    std::weak_ptr<PickerViewDataSource> m_dataSource;
    std::weak_ptr<PickerViewDelegate> m_delegate;
    std::vector<std::shared_ptr<PickerColumn>> m_columns;
    std::shared_ptr<View> m_topLine;
    std::shared_ptr<View> m_bottomLine;
    bool m_needsReload = true;
    // The height the columns' rows were last fitted to.
    double m_fittedHeight = 0;
};

}  // namespace platform
