#pragma once

#include <QString>

#include "platform/ui/TextChange.h"

// What the SMS screens' one field keeps as it is edited, and when its next button is on:
// - a number: on from 11 characters; a 12th is refused and the field keeps the first 11;
// - a code: on from 4 characters; a 5th is refused and the field keeps the first 4 (a code pasted
//   whole is cut to its first 4, so the next button comes on at once);
// - a password: on from 6 characters, with no maximum.
// The button follows the text before any cut, so a cut text leaves it on.
class SigninInput {
public:
    enum class Mode { Number, Code, Password };

    struct Outcome {
        bool accepted = true;  // false: the edit is refused and the field shows `fieldText`
        QString fieldText;
        QString kept;
        bool nextEnabled = false;
    };

    static Outcome edit(Mode mode, const QString &fieldText, const platform::TextChange &change);
    // The longest text a mode keeps (0: no limit) and the shortest that turns the button on.
    static int maximumLength(Mode mode);
    static int minimumLength(Mode mode);
};
