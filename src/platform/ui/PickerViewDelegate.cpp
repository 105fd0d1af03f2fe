/*
 * Default sizes for picker columns: an even share of the picker's width, and the picker's default
 * row height.
 */
#include "platform/ui/PickerViewDelegate.h"

#include "platform/ui/PickerView.h"

namespace platform {

double PickerViewDelegate::widthForComponent(PickerView &picker, int) { return picker.evenColumnWidth(); }

double PickerViewDelegate::rowHeight(PickerView &, int) { return PickerView::kDefaultRowHeight; }

}  // namespace platform
