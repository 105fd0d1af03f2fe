#pragma once

namespace platform {

class PickerView;

// How many columns ("components") a picker has and how many rows each. Held weakly by the picker.
class PickerViewDataSource {
public:
    virtual ~PickerViewDataSource() = default;

    virtual int numberOfComponents(PickerView &) = 0;
    virtual int numberOfRows(PickerView &, int component) = 0;
};

}  // namespace platform
