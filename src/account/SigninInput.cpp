#include "account/SigninInput.h"

int SigninInput::maximumLength(Mode mode)
{
    switch (mode) {
        case Mode::Number:
            return 11;
        case Mode::Code:
            return 4;
        case Mode::Password:
            return 0;
    }
    return 0;
}

int SigninInput::minimumLength(Mode mode)
{
    switch (mode) {
        case Mode::Number:
            return 11;
        case Mode::Code:
            return 4;
        case Mode::Password:
            return 6;
    }
    return 0;
}

SigninInput::Outcome SigninInput::edit(Mode mode, const QString &fieldText,
                                       const platform::TextChange &change)
{
    const QString edited = change.appliedTo(fieldText);
    const int maximum = maximumLength(mode);
    Outcome outcome{true, edited, edited, edited.size() >= minimumLength(mode)};
    if (maximum > 0 && edited.size() > maximum) {
        outcome.accepted = false;
        outcome.fieldText = outcome.kept = edited.left(maximum);
    }
    return outcome;
}
