#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/ScrollView.h"

namespace platform {

// One column of a PickerView: a vertical ScrollView of rows whose offset always comes to rest with a
// row in the middle of the column (the selected row); rows pale towards the column's edges. A drag, a
// tap on a row (which brings it to the middle) and each notch of the mouse wheel (one row) come to rest
// on a row. Views exist for the rows in sight only; a view that goes out of sight is offered back to
// the row provider for another row.
class PickerColumn : public ScrollView {
public:
    // How faint a row at the column's top or bottom edge is.
    static constexpr double kEdgeAlpha = 0.35;

    using RowProvider = std::function<std::shared_ptr<View>(int row, const std::shared_ptr<View> &reusing)>;

    explicit PickerColumn(const QRectF &frame = QRectF());
    ~PickerColumn() override;

    // Rows asked of `provider` as they come into sight; `settled` hears of each row a drag, a tap or
    // the wheel comes to rest on. The picker that owns the column clears both when it goes.
    void setRowProvider(RowProvider provider);
    void setSettleHandler(std::function<void(int row)> settled);

    // New rows: counts, height, and every row view asked again (none offered for reuse); the selection
    // stays where it can.
    void configure(int rowCount, double rowHeight);
    int rowCount() const;
    double rowHeight() const;
    int selectedRow() const;  // -1 without rows
    void selectRow(int row, bool animated);
    // Comes to rest on `row` (stopping any motion) and reports it to the settle handler, as a drag that
    // ends there does; nothing for a row the column does not have.
    void settleOnRow(int row);
    std::shared_ptr<View> viewForRow(int row) const;

    void layoutSubviews() override;
    bool scrollWheel(const QPointF &delta) override;

protected:
    void contentOffsetDidChange() override;

private:
    struct Snapper;

    void applyGeometry(int selectedRow);
    double offsetForRow(int row) const;
    int rowAt(double offset) const;
    void placeRows();
    void fadeRows();
    void dropRowViews();
    void settle();
    void rowTapped(const QPointF &location);
    void animationEnded();

    int m_rowCount = 0;
    double m_rowHeight = 32;
    QSizeF m_laidOutSize;
    RowProvider m_provider;
    std::function<void(int)> m_settled;
    std::map<int, std::shared_ptr<View>> m_rowViews;
    std::vector<std::shared_ptr<View>> m_spare;
    std::shared_ptr<Snapper> m_snapper;
    // The row a tap is bringing to the middle; it is reported when the column gets there.
    std::optional<int> m_tappedRow;
    // Wheel notches not yet turned into a whole row (a touch pad scrolls by pixels).
    double m_wheelRows = 0;
};

}  // namespace platform
