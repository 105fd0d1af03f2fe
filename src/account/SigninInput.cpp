/*
 * Decides, per input mode, how an edit of the SMS field is taken: a table gives each mode's
 * minimum and maximum, and edit applies the change, cuts any overflow and sets the next button.
 */
#include "account/SigninInput.h"

namespace {

struct Limits {
    int minimum;  // turns the next button on
    int maximum;  // 0: none
};

Limits limitsOf(SigninInput::Mode mode)
{
    switch (mode) {
        case SigninInput::Mode::Number:
            return {11, 11};
        case SigninInput::Mode::Code:
            return {4, 4};
        case SigninInput::Mode::Password:
            return {6, 0};
    }
    // Reached only for a value outside the enum, meaning no minimum and no limit.
    return {0, 0};
}

}  // namespace

int SigninInput::maximumLength(Mode mode) { return limitsOf(mode).maximum; }

int SigninInput::minimumLength(Mode mode) { return limitsOf(mode).minimum; }

SigninInput::Outcome SigninInput::edit(Mode mode, const QString &fieldText,
                                       const platform::TextChange &change)
{
    const QString edited = change.appliedTo(fieldText);
    const int maximum = maximumLength(mode);
    // nextEnabled is judged on the uncut text: pasting "123456" as a code gives 6 ≥ 4, so the
    // button is on while the field keeps "1234".
    Outcome outcome{true, edited, edited, edited.size() >= minimumLength(mode)};
    if (maximum > 0 && edited.size() > maximum) {
        outcome.accepted = false;
        outcome.fieldText = outcome.kept = edited.left(maximum);
    }
    return outcome;
}
