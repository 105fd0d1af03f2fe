#pragma once

#include <QColor>

#include <memory>

#include "platform/ui/ReusableView.h"

namespace platform {

// What table rows and grid items have in common: a content view that subclasses build their content
// in, and the selected and highlighted states, shown by a selected-background view behind the
// content. The list that shows the cell sets the states; subclasses override the two setters as hooks
// (and call the base) to change their look.
class ListCell : public ReusableView {
public:
    explicit ListCell(const QRectF &frame = QRectF());

    const std::shared_ptr<View> &contentView() const;

    bool isSelected() const;
    virtual void setSelected(bool selected, bool animated);
    bool isHighlighted() const;
    virtual void setHighlighted(bool highlighted, bool animated);

    // Shown while the cell is selected or highlighted; nullptr shows nothing.
    std::shared_ptr<View> selectedBackgroundView() const;
    void setSelectedBackgroundView(const std::shared_ptr<View> &view);

    void layoutSubviews() override;

protected:
    // Where the content view goes (the cell's bounds unless a subclass keeps room beside it).
    virtual QRectF contentRect() const;
    // Whether the selected background shows in the states it is meant for.
    virtual bool showsSelectedBackground() const { return true; }
    void updateSelectedBackground();

private:
    std::shared_ptr<View> m_contentView;
    std::shared_ptr<View> m_selectedBackground;
    bool m_selected = false;
    bool m_highlighted = false;
};

}  // namespace platform
