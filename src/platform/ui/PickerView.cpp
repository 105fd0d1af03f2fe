/*
 * Builds and drives PickerColumns from a data source and a delegate, both held weakly. Setting
 * either only marks m_needsReload and asks for layout. Each query first calls loadIfNeeded, which
 * adds or removes columns to match the source's count, wires their row and settle callbacks back
 * here, places them and configures their rows. layoutSubviews then places the columns and refits
 * the row heights when the picker's height has changed.
 */
#include "platform/ui/PickerView.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/ui/Label.h"
#include "platform/ui/PickerColumn.h"

namespace platform {

namespace {

const QColor kIndicatorColor(209, 209, 214);

}  // namespace

PickerView::PickerView(const QRectF &frame) : View(frame), m_topLine(View::make()), m_bottomLine(View::make())
{
    // Keeps the columns and the indicator lines from drawing outside the picker's bounds.
    setClipsToBounds(true);
    for (const auto &line : {m_topLine, m_bottomLine}) {
        line->setBackgroundColor(kIndicatorColor);
        // The lines sit above the columns, so they must let touches through to the columns
        // beneath.
        line->setUserInteractionEnabled(false);
        addSubview(line);
    }
}

PickerView::~PickerView()
{
    // The columns call back into this picker; one that outlives it must not.
    for (const auto &column : m_columns) {
        column->setRowProvider({});
        column->setSettleHandler({});
    }
}

void PickerView::setDataSource(std::weak_ptr<PickerViewDataSource> dataSource)
{
    m_dataSource = std::move(dataSource);
    reloadAllComponents();
}

void PickerView::setDelegate(std::weak_ptr<PickerViewDelegate> delegate)
{
    m_delegate = std::move(delegate);
    reloadAllComponents();
}

int PickerView::numberOfComponents()
{
    loadIfNeeded();
    return static_cast<int>(m_columns.size());
}

int PickerView::numberOfRows(int component)
{
    loadIfNeeded();
    // A component out of range reports 0 rows.
    return component >= 0 && component < numberOfComponents() ? m_columns[component]->rowCount() : 0;
}

void PickerView::reloadAllComponents()
{
    m_needsReload = true;
    setNeedsLayout();
}

void PickerView::reloadComponent(int component)
{
    loadIfNeeded();
    const auto source = m_dataSource.lock();
    // Without a live data source, or for an unknown component, nothing changes.
    if (!source || component < 0 || component >= static_cast<int>(m_columns.size())) return;
    m_columns[component]->configure(source->numberOfRows(*this, component), rowHeight(component));
}

void PickerView::loadIfNeeded()
{
    // Clearing the flag first means that queries the data source makes during the reload do not
    // start another reload.
    if (!m_needsReload) return;
    m_needsReload = false;
    const auto source = m_dataSource.lock();
    // A data source that is gone counts as zero components, so every column is removed.
    const int count = source ? std::max(0, source->numberOfComponents(*this)) : 0;
    while (static_cast<int>(m_columns.size()) > count) {
        m_columns.back()->removeFromSuperview();
        m_columns.pop_back();
    }
    while (static_cast<int>(m_columns.size()) < count) {
        const int component = static_cast<int>(m_columns.size());
        auto column = makeView<PickerColumn>();
        // The picker owns its columns and clears these when it goes.
        column->setRowProvider([this, component](int row, const std::shared_ptr<View> &reusing) {
            return rowView(row, component, reusing);
        });
        // The delegate hears only of settles; PickerColumn::selectRow does not settle, so
        // selection from code is not reported.
        column->setSettleHandler([this, component](int row) {
            if (const auto delegate = m_delegate.lock()) delegate->didSelectRow(*this, row, component);
        });
        // Inserting at the current column count puts each column below the two indicator lines, so
        // the lines stay on top.
        insertSubview(column, m_columns.size());
        m_columns.push_back(column);
    }
    placeColumns();
    // Recording the height here lets fitRows skip the refit that configure is about to do.
    m_fittedHeight = bounds().height();
    for (int component = 0; component < count; ++component)
        m_columns[component]->configure(source->numberOfRows(*this, component), rowHeight(component));
}

void PickerView::fitRows()
{
    // Refits only when the height differs from the last fit; each column keeps its row count and
    // asks for its row height again.
    if (bounds().height() == m_fittedHeight) return;
    m_fittedHeight = bounds().height();
    for (int component = 0; component < static_cast<int>(m_columns.size()); ++component)
        m_columns[component]->configure(m_columns[component]->rowCount(), rowHeight(component));
}

void PickerView::placeColumns()
{
    const auto delegate = m_delegate.lock();
    std::vector<double> widths;
    for (int component = 0; component < static_cast<int>(m_columns.size()); ++component)
        widths.push_back(
            std::max(0.0, delegate ? delegate->widthForComponent(*this, component) : evenColumnWidth()));
    const double total = std::accumulate(widths.begin(), widths.end(), 0.0) +
                         kColumnSpacing * std::max(0, static_cast<int>(widths.size()) - 1);
    // Columns and gaps are centred together: two 150-wide columns on a 320-wide picker total 305,
    // so the first starts at x 7.5.
    double x = (bounds().width() - total) / 2;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        m_columns[i]->setFrame(QRectF(x, 0, widths[i], bounds().height()));
        x += widths[i] + kColumnSpacing;
    }
    // The band follows the first column's fitted row height; every column is centred on the same
    // middle.
    const double band = m_columns.empty() ? kDefaultRowHeight : rowHeight(0);
    const double middle = bounds().height() / 2;
    m_topLine->setFrame(QRectF(0, middle - band / 2, bounds().width(), 0.5));
    m_bottomLine->setFrame(QRectF(0, middle + band / 2, bounds().width(), 0.5));
}

double PickerView::evenColumnWidth() const
{
    const int columns = std::max(1, static_cast<int>(m_columns.size()));
    // The spacing also counts on both outer sides: 2 columns on a 320-wide picker give (320 − 15)
    // / 2 = 152.5.
    return (bounds().width() - kColumnSpacing * (columns + 1)) / columns;
}

double PickerView::rowHeight(int component)
{
    const auto delegate = m_delegate.lock();
    return wholeRowHeight(delegate ? delegate->rowHeight(*this, component) : kDefaultRowHeight,
                          bounds().height());
}

double PickerView::wholeRowHeight(double wanted, double height)
{
    // Non-positive inputs pass through unfitted.
    if (wanted <= 0 || height <= 0) return wanted;
    // The rows on each side of the middle round to a whole number. Wanting 32 on a height of 216
    // gives (6.75 − 1) / 2 = 2.875, which rounds to 3, so 7 rows of 216 / 7 ≈ 30.86 each.
    const double rowsBesideTheMiddle = std::max(0.0, std::round((height / wanted - 1) / 2));
    return height / (2 * rowsBesideTheMiddle + 1);
}

std::shared_ptr<View> PickerView::rowView(int row, int component, const std::shared_ptr<View> &reusing)
{
    const auto delegate = m_delegate.lock();
    if (!delegate) return nullptr;
    // The delegate's own view takes precedence over a title.
    if (auto view = delegate->viewForRow(*this, row, component, reusing)) return view;
    // A reused view that is not a Label is dropped and a fresh Label made. A reused Label keeps
    // its font and alignment and only gets new text.
    auto label = std::dynamic_pointer_cast<Label>(reusing);
    if (!label) {
        label = makeView<Label>();
        label->setFont(Font::system(kTitleSize));
        label->setTextAlignment(HorizontalAlignment::Center);
    }
    label->setText(delegate->titleForRow(*this, row, component));
    return label;
}

void PickerView::selectRow(int row, int component, bool animated)
{
    loadIfNeeded();
    if (component >= 0 && component < static_cast<int>(m_columns.size()))
        m_columns[component]->selectRow(row, animated);
}

int PickerView::selectedRow(int component)
{
    loadIfNeeded();
    return component >= 0 && component < static_cast<int>(m_columns.size())
               ? m_columns[component]->selectedRow()
               : -1;
}

std::shared_ptr<View> PickerView::viewForRow(int row, int component)
{
    loadIfNeeded();
    return component >= 0 && component < static_cast<int>(m_columns.size())
               ? m_columns[component]->viewForRow(row)
               : nullptr;
}

// Both lines are hidden and shown together, so the top line stands for both.
bool PickerView::showsSelectionIndicator() const { return !m_topLine->isHidden(); }

void PickerView::setShowsSelectionIndicator(bool shows)
{
    m_topLine->setHidden(!shows);
    m_bottomLine->setHidden(!shows);
}

void PickerView::settleOnRow(int row, int component)
{
    loadIfNeeded();
    if (component >= 0 && component < static_cast<int>(m_columns.size()))
        m_columns[component]->settleOnRow(row);
}

void PickerView::layoutSubviews()
{
    loadIfNeeded();
    placeColumns();
    fitRows();
}

}  // namespace platform
