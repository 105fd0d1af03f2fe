#pragma once

#include <QString>

#include <memory>

namespace platform {

class PickerView;
class View;

// What a picker shows in its rows and whom it tells of a choice; every call is optional. Held weakly.
class PickerViewDelegate {
public:
    virtual ~PickerViewDelegate() = default;

    virtual QString titleForRow(PickerView &, int /*row*/, int /*component*/) { return QString(); }
    // A view for the row in place of its title. `reusing` is a view of this column that went out of
    // sight, to fill again, or nullptr.
    virtual std::shared_ptr<View> viewForRow(PickerView &, int /*row*/, int /*component*/,
                                             const std::shared_ptr<View> & /*reusing*/)
    {
        return nullptr;
    }
    // Default: the picker's width shared equally.
    virtual double widthForComponent(PickerView &, int component);
    virtual double rowHeight(PickerView &, int component);
    // The shopper let a column settle on a new row (choices from code do not call this).
    virtual void didSelectRow(PickerView &, int /*row*/, int /*component*/) {}
};

}  // namespace platform
