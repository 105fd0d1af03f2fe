/*
 * Tracks the single text input that is first responder and stands in for the on-screen keyboard.
 * Inputs report through handOver, didBegin and didEnd. didBegin shows the input's own input view
 * and accessory as an overlay panel in its window and posts will-show. didEnd removes the panel
 * and posts will-hide, then did-hide after the animation time. Each notification carries the frame
 * and duration in its object, which frameFrom and animationDurationFrom read back.
 */
#include "platform/ui/Keyboard.h"

#include <QGuiApplication>
#include <QInputMethod>

#include <algorithm>
#include <vector>

#include "platform/foundation/Dispatch.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Window.h"

namespace platform {

Keyboard &Keyboard::shared()
{
    static Keyboard keyboard;
    return keyboard;
}

TextInput *Keyboard::firstResponder() const { return m_input; }

bool Keyboard::isShown() const { return m_input != nullptr; }

QRectF Keyboard::frame() const
{
    if (!m_input) return QRectF();
    const auto input = m_input->inputView();
    const auto accessory = m_input->inputAccessoryView();
    // Only the input view and accessory give height. Example: a screen 812 high with an input view
    // of 216 and an accessory of 44 gives y 552, height 260.
    const double height =
        (input ? input->frame().height() : 0) + (accessory ? accessory->frame().height() : 0);
    return QRectF(0, screen::height() - height, screen::width(), height);
}

bool Keyboard::endEditing(const View *within, bool force)
{
    // Having nothing to end, or an input outside `within`, counts as success; a null `within`
    // means any input.
    if (!m_input || (within && m_input != within && !m_input->isDescendantOf(within))) return true;
    // Without force the input may refuse, and its answer is returned.
    if (!force) return m_input->resignFirstResponder();
    m_input->endEditingNow();
    return true;
}

QRectF Keyboard::frameFrom(const Notification &notification)
{
    const Value &o = notification.object;
    return QRectF(o[QStringLiteral("x")].doubleValue(), o[QStringLiteral("y")].doubleValue(),
                  o[QStringLiteral("width")].doubleValue(), o[QStringLiteral("height")].doubleValue());
}

double Keyboard::animationDurationFrom(const Notification &notification)
{
    return notification.object[QStringLiteral("duration")].doubleValue();
}

QString Keyboard::primaryLanguage() const
{
    // A language set through setPrimaryLanguage takes precedence over the system input method's
    // locale.
    if (!m_language.isEmpty()) return m_language;
    const QLocale locale =
        QGuiApplication::inputMethod() ? QGuiApplication::inputMethod()->locale() : QLocale();
    // Chinese in the simplified script or in China maps to the fixed simplified code; any other
    // locale gives its BCP 47 name.
    if (locale.language() == QLocale::Chinese &&
        (locale.script() == QLocale::SimplifiedHanScript || locale.territory() == QLocale::China))
        return QString::fromLatin1(kSimplifiedChinese);
    return locale.bcp47Name();
}

void Keyboard::setPrimaryLanguage(const QString &language) { m_language = language; }

bool Keyboard::handOver(TextInput &input)
{
    // No current input, or the same one, needs no handing over.
    if (!m_input || m_input == &input) return true;
    // The flag tells didEnd, if reached during resignFirstResponder, to skip the hide
    // notifications.
    m_handingOver = true;
    const bool resigned = m_input->resignFirstResponder();
    m_handingOver = false;
    return resigned;
}

void Keyboard::didBegin(TextInput &input)
{
    // m_input is set before frame() is read, so will-show carries the new input's height.
    m_input = &input;
    showPanel(input);
    post(kWillShowNotification, frame());
}

void Keyboard::didEnd(TextInput &input)
{
    if (m_input != &input) return;
    // Read before m_input is cleared, since frame() is empty without an input.
    const QRectF shownAt = frame();
    m_input = nullptr;
    hidePanel();
    // Handing over to another input keeps the keyboard up: that input posts will-show instead.
    if (m_handingOver) return;
    // The hidden frame is the shown one moved down by its height: y 552, height 260 moves to y
    // 812.
    const QRectF hiddenAt = shownAt.translated(0, shownAt.height());
    post(kWillHideNotification, hiddenAt);
    dispatch::after(kAnimationDuration, [this, hiddenAt] {
        // Still down: a keyboard that came up again meanwhile never finished hiding.
        if (!m_input) post(kDidHideNotification, hiddenAt);
    });
}

void Keyboard::inputGone(const TextInput *input)
{
    // Drops an input that is going away without posting any notification, unlike didEnd.
    if (m_input != input) return;
    m_input = nullptr;
    hidePanel();
}

void Keyboard::post(const char *name, const QRectF &to)
{
    Value object;
    object.insert(QStringLiteral("x"), to.x());
    object.insert(QStringLiteral("y"), to.y());
    object.insert(QStringLiteral("width"), to.width());
    object.insert(QStringLiteral("height"), to.height());
    // Every notification carries the same fixed duration.
    object.insert(QStringLiteral("duration"), kAnimationDuration);
    NotificationCenter::defaultCenter().post(QString::fromLatin1(name), object);
}

void Keyboard::showPanel(TextInput &input)
{
    // Any earlier panel is removed first, so at most one is up.
    hidePanel();
    const auto inputView = input.inputView();
    const auto accessory = input.inputAccessoryView();
    // An input not yet in a window falls back to the key window.
    Window *window = input.window() ? input.window() : Window::keyWindow();
    if ((!inputView && !accessory) || !window) return;
    // The input view and the accessory above it, where the keyboard would be.
    const QRectF at = frame();
    m_panel = View::make(at);
    double y = 0;
    std::vector<double> edges;
    // The accessory is placed first and the input view below it, stacked from y 0; an accessory of
    // 44 puts the input view's top edge at 44.
    for (const auto &part : {accessory, inputView}) {
        if (!part) continue;
        part->setFrame(QRectF(0, y, at.width(), part->frame().height()));
        m_panel->addSubview(part);
        edges.push_back(y);
        y += part->frame().height();
    }
    // A line along the top of each part, so that a white input view and its white bar stand apart
    // from a white screen above them and from one another.
    for (const double top : edges) {
        const auto edge = View::make(QRectF(0, top, at.width(), kEdgeWidth));
        edge->setBackgroundColor(kEdgeColour);
        edge->setUserInteractionEnabled(false);
        m_panel->addSubview(edge);
    }
    window->addOverlay(m_panel);
}

void Keyboard::hidePanel()
{
    if (!m_panel) return;
    m_panel->removeFromSuperview();
    // A copy is walked because removing a part changes the subview list; this also detaches the
    // input's views from the old panel.
    for (const auto &part : std::vector(m_panel->subviews())) part->removeFromSuperview();
    m_panel.reset();
}

}  // namespace platform
