#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/ui/IndexPath.h"
#include "platform/ui/ListCell.h"
#include "platform/ui/ReuseQueue.h"
#include "platform/ui/ScrollView.h"

namespace platform {

// What tables and grids share: cells only for what is on screen (plus kPrefetchMargin above and
// below), taken from and given back to a reuse queue, and single selection by touch or from code.
// Touches reach the list through the cell they landed in (the responder chain): they highlight the
// cell, and a touch that ends without having become a drag selects it.
class ListView : public ScrollView {
public:
    static constexpr double kPrefetchMargin = 60;

    bool allowsSelection() const;
    void setAllowsSelection(bool allows);

    void touchBegan(const Touch &touch) override;
    void touchEnded(const Touch &touch) override;
    void touchCancelled(const Touch &touch) override;

protected:
    explicit ListView(const QRectF &frame);

    ReuseQueue &reuseQueue();
    // The content rectangle that gets cells: the bounds and the margin.
    QRectF prefetchRect() const;

    const std::map<IndexPath, std::shared_ptr<ListCell>> &shownCells() const;
    std::shared_ptr<ListCell> shownCell(const IndexPath &indexPath) const;
    std::optional<IndexPath> indexPathOfShownCell(const ListCell *cell) const;
    // The shown cells (as the list's own cell class) and their index paths, in order, after a layout
    // pass: what the list answers when asked for its visible cells.
    template <class Cell>
    std::vector<std::shared_ptr<Cell>> laidOutCells()
    {
        layoutIfNeeded();
        std::vector<std::shared_ptr<Cell>> cells;
        for (const auto &[indexPath, cell] : m_shown) cells.push_back(std::static_pointer_cast<Cell>(cell));
        return cells;
    }
    std::vector<IndexPath> laidOutIndexPaths();
    // Gives cells to exactly `needed`: cells of other index paths go back to the queue, new ones come
    // from makeCell() and are announced with willDisplayCell(); every cell gets frameOf(its path).
    void placeCells(const std::vector<IndexPath> &needed,
                    const std::function<QRectF(const IndexPath &)> &frameOf);
    void recycleCells();
    // Hands the shown cells over to new index paths (after rows were removed); cells left out are the
    // caller's to dispose of.
    void replaceShownCells(std::map<IndexPath, std::shared_ptr<ListCell>> cells);

    virtual std::shared_ptr<ListCell> makeCell(const IndexPath &indexPath) = 0;
    virtual void willDisplayCell(ListCell &, const IndexPath &) {}
    virtual void cellWillLeave(const IndexPath &) {}
    // A touch or drag that the list takes for itself before selection looks at it.
    virtual bool interceptsTouch() { return false; }

    // Selection.
    std::optional<IndexPath> selection() const;
    // From code: no delegate call. A null index path clears the selection.
    void setSelection(const std::optional<IndexPath> &indexPath, bool animated);
    virtual void didSelectByTouch(const IndexPath &) {}
    virtual void didDeselectByTouch(const IndexPath &) {}
    // Drops the selection without touching cells (a reload forgets it).
    void forgetSelection();

private:
    void showSelected(const IndexPath &indexPath, bool selected, bool animated);
    void selectByTouch(const IndexPath &indexPath);
    void clearHighlight();

    ReuseQueue m_queue;
    std::map<IndexPath, std::shared_ptr<ListCell>> m_shown;
    std::optional<IndexPath> m_selected;
    std::optional<IndexPath> m_touched;
    bool m_allowsSelection = true;
};

}  // namespace platform
