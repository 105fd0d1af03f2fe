#pragma once

#include "platform/ui/TextChange.h"

namespace platform {

class EditableTextView;

// What an editable text view asks and tells its owner; every call is optional. Held weakly.
class EditableTextViewDelegate {
public:
    virtual ~EditableTextViewDelegate() = default;

    virtual bool shouldBeginEditing(EditableTextView &) { return true; }
    virtual void didBeginEditing(EditableTextView &) {}
    virtual bool shouldEndEditing(EditableTextView &) { return true; }
    virtual void didEndEditing(EditableTextView &) {}
    // Before every change from the keyboard, the return key's "\n" included; refusing leaves the text.
    virtual bool shouldChangeText(EditableTextView &, const TextChange &) { return true; }
    // After each accepted change from the keyboard (before the text-change notification).
    virtual void didChange(EditableTextView &) {}
};

}  // namespace platform
