#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include <memory>

#include "platform/foundation/NotificationCenter.h"

namespace platform {

class TextInput;
class View;

// The soft keyboard as the screens see it on a desktop: it is "up" while a text input is the first
// responder. The desktop's own keyboard types into the input and takes no room on the screen, so the
// keyboard's frame holds only the input's input view and, above it, its accessory view, shown at the
// bottom of the screen on the key window's overlays; an input with neither has a keyboard 0 points
// high at the screen's bottom edge. Screens lift their content on its will-show and will-hide
// notifications, whose object is
// {"x", "y", "width", "height": the keyboard's final frame in screen points, "duration": seconds}.
// Moving from one input to another posts will-show again without a will-hide in between.
class Keyboard {
public:
    static constexpr double kAnimationDuration = 0.25;
    // The lines along the top of a shown input view and of its accessory.
    static constexpr double kEdgeWidth = 0.5;
    static inline const QColor kEdgeColour{199, 199, 204};
    static constexpr const char *kWillShowNotification = "keyboardWillShow";
    static constexpr const char *kWillHideNotification = "keyboardWillHide";
    // Posted once the keyboard has gone down (kAnimationDuration after will-hide), with the same object.
    static constexpr const char *kDidHideNotification = "keyboardDidHide";
    // The primary language of the Chinese (simplified) input mode.
    static constexpr const char *kSimplifiedChinese = "zh-Hans";

    static Keyboard &shared();

    TextInput *firstResponder() const;
    bool isShown() const;
    // Where the keyboard is (screen points); empty while it is down.
    QRectF frame() const;
    // Ends editing of the first responder when it is `within` or inside it (any input for nullptr),
    // asking its delegate unless `force`; false when editing goes on.
    bool endEditing(const View *within = nullptr, bool force = true);

    static QRectF frameFrom(const Notification &notification);
    static double animationDurationFrom(const Notification &notification);

    // The current input mode's primary language ("zh-Hans" for simplified Chinese), from the input
    // method's locale unless set (tests; an empty text goes back to the input method's).
    QString primaryLanguage() const;
    void setPrimaryLanguage(const QString &language);

private:
    friend class TextInput;
    Keyboard() = default;

    // Takes the keyboard from the current first responder for `input`; false when it refuses.
    bool handOver(TextInput &input);
    void didBegin(TextInput &input);
    void didEnd(TextInput &input);
    void inputGone(const TextInput *input);
    void post(const char *name, const QRectF &to);
    void showPanel(TextInput &input);
    void hidePanel();

    TextInput *m_input = nullptr;
    bool m_handingOver = false;
    std::shared_ptr<View> m_panel;
    QString m_language;
};

}  // namespace platform
