#pragma once

#include "platform/ui/TextChange.h"

namespace platform {

class TextField;

// What a text field asks and tells its owner; every call is optional. Held weakly by the field.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;

    virtual bool shouldBeginEditing(TextField &) { return true; }
    virtual void didBeginEditing(TextField &) {}
    virtual bool shouldEndEditing(TextField &) { return true; }
    virtual void didEndEditing(TextField &) {}
    // Before every change from the keyboard; refusing leaves the text as it was.
    virtual bool shouldChangeCharacters(TextField &, const TextChange &) { return true; }
    // The clear button was tapped; refusing keeps the text.
    virtual bool shouldClear(TextField &) { return true; }
    // The return key was pressed; the field does nothing more by itself.
    virtual bool shouldReturn(TextField &) { return true; }
};

}  // namespace platform
