/*
 * Keeps the text state shared by editable views and carries it between code, the keyboard and an
 * embedded Qt editor. becomeFirstResponder() asks the subclass, takes the keyboard from Keyboard,
 * and then opens the editor; ending editing closes the editor and tells Keyboard. Every keyboard
 * edit, whether from insertText(), deleteBackward() or the editor via editorEdited(), becomes one
 * TextChange in applyChange(). The subclass may refuse that change; otherwise applyChange() stores
 * it, redraws and posts the notification. m_syncingEditor marks this class's own writes to the
 * editor so they are not taken for user edits.
 */
#include "platform/ui/TextInput.h"

#include <QInputMethodEvent>
#include <QPainter>
#include <QWidget>

#include "platform/ui/Keyboard.h"
#include "platform/ui/WidgetPlacer.h"
#include "platform/ui/Window.h"

namespace platform {

// Watches the embedded editor for the input method's composition, which Qt keeps out of the text.
class EditorWatcher : public QObject {
public:
    explicit EditorWatcher(TextInput &input) : m_input(input) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        // Each input method event replaces the marked text with its preedit string, so an empty
        // preedit clears it. Returning false lets the editor still handle the event.
        if (event->type() == QEvent::InputMethod)
            m_input.setMarkedText(static_cast<QInputMethodEvent *>(event)->preeditString());
        return false;
    }

private:
    TextInput &m_input;
};

TextInput::TextInput(const QRectF &frame) : View(frame) {}

TextInput::~TextInput()
{
    closeEditor();
    Keyboard::shared().inputGone(this);
}

QString TextInput::text() const { return m_text; }

void TextInput::setText(const QString &text)
{
    m_text = text;
    // A change from code puts the cursor at the end, and the flag makes editorEdited ignore any
    // signal the write raises.
    if (m_editor) {
        m_syncingEditor = true;
        setEditorText(m_editor, text, static_cast<int>(text.size()));
        m_syncingEditor = false;
    }
    setNeedsDisplay();
}

Font TextInput::font() const { return m_font; }

void TextInput::setFont(const Font &font)
{
    m_font = font;
    if (m_editor) m_editor->setFont(font.toQFont());
    setNeedsDisplay();
}

QColor TextInput::textColor() const { return m_textColor; }

void TextInput::setTextColor(const QColor &color)
{
    m_textColor = color;
    setNeedsDisplay();
}

HorizontalAlignment TextInput::textAlignment() const { return m_alignment; }

void TextInput::setTextAlignment(HorizontalAlignment alignment)
{
    m_alignment = alignment;
    setNeedsDisplay();
}

bool TextInput::becomeFirstResponder()
{
    // Being first responder already counts as success without asking again. The subclass is asked
    // before Keyboard hands over, so a refusal at either step changes nothing.
    if (m_firstResponder) return true;
    if (!shouldBeginEditing()) return false;
    Keyboard &keyboard = Keyboard::shared();
    if (!keyboard.handOver(*this)) return false;
    m_firstResponder = true;
    openEditor();
    didBeginEditing();
    keyboard.didBegin(*this);
    setNeedsDisplay();
    return true;
}

bool TextInput::resignFirstResponder()
{
    if (!m_firstResponder) return true;
    if (!shouldEndEditing()) return false;
    endEditingNow();
    return true;
}

void TextInput::endEditingNow()
{
    // The marked text is dropped and the editor closed before didEndEditing, so the delegate sees
    // the input no longer editing.
    if (!m_firstResponder) return;
    m_firstResponder = false;
    m_markedText.clear();
    closeEditor();
    didEndEditing();
    Keyboard::shared().didEnd(*this);
    setNeedsDisplay();
}

bool TextInput::isFirstResponder() const { return m_firstResponder; }

std::shared_ptr<View> TextInput::inputView() const { return m_inputView; }

void TextInput::setInputView(const std::shared_ptr<View> &view) { m_inputView = view; }

std::shared_ptr<View> TextInput::inputAccessoryView() const { return m_accessoryView; }

void TextInput::setInputAccessoryView(const std::shared_ptr<View> &view) { m_accessoryView = view; }

bool TextInput::insertText(const QString &text)
{
    m_markedText.clear();
    return applyChange(TextChange{static_cast<int>(m_text.size()), 0, text});
}

bool TextInput::deleteBackward()
{
    // Empty text has nothing to delete, and no delegate is asked.
    if (m_text.isEmpty()) return false;
    // A character outside the basic plane takes two code units.
    const int length = m_text.size() >= 2 && m_text.back().isLowSurrogate() ? 2 : 1;
    // For example, "a" followed by one emoji is 3 units long, so start 1 and length 2 remove the
    // emoji.
    return applyChange(TextChange{static_cast<int>(m_text.size()) - length, length, QString()});
}

QString TextInput::markedText() const { return m_markedText; }

bool TextInput::hasMarkedText() const { return !m_markedText.isEmpty(); }

void TextInput::setMarkedText(const QString &text)
{
    // Setting the same marked text again posts nothing.
    if (text == m_markedText) return;
    m_markedText = text;
    postTextDidChange();
}

bool TextInput::isSenderOf(const Notification &notification) const
{
    // Compares the sender field with this object's address, which postTextDidChange wrote as an
    // integer.
    return notification.name == textDidChangeNotification() &&
           notification.object[QStringLiteral("sender")].intValue() == reinterpret_cast<qint64>(this);
}

bool TextInput::keepsTapsFromAncestors() const { return true; }

void TextInput::touchBegan(const Touch &) {}

void TextInput::touchEnded(const Touch &touch)
{
    auto alive = weak_from_this().lock();
    // The point is converted to bounds coordinates and the action chosen before editing begins; a
    // refused becomeFirstResponder makes the tap do nothing.
    const std::function<void()> action = tapAction(convertFromWindow(touch.windowLocation));
    // Taps stop here: a field inside a row does not select the row.
    if (!becomeFirstResponder()) return;
    if (action) action();
}

std::function<void()> TextInput::tapAction(const QPointF &) { return {}; }

bool TextInput::applyChange(const TextChange &change)
{
    // The strong reference keeps the view alive while the delegate and the observers of the
    // notification run.
    auto alive = weak_from_this().lock();
    if (!shouldChangeText(change)) return false;
    // Only after the delegate agrees is the text replaced, redrawn, reported to the subclass and
    // posted, in that order.
    m_text = change.appliedTo(m_text);
    setNeedsDisplay();
    didChangeText();
    postTextDidChange();
    return true;
}

void TextInput::commitText(const QString &text)
{
    // Going through setText also syncs an open editor; the change is then reported as a keyboard
    // change would be.
    setText(text);
    didChangeText();
    postTextDidChange();
}

void TextInput::postTextDidChange()
{
    Value object;
    object.insert(QStringLiteral("text"), m_text);
    object.insert(QStringLiteral("sender"), reinterpret_cast<qint64>(this));
    NotificationCenter::defaultCenter().post(textDidChangeNotification(), object);
}

QWidget *TextInput::editor() const { return m_editor; }

QObject *TextInput::editorContext() const { return m_watcher.get(); }

void TextInput::editorEdited()
{
    if (!m_editor || m_syncingEditor) return;
    const QString edited = editorText(m_editor);
    const TextChange change = TextChange::between(m_text, edited);
    // An edit that leaves the text equal gives a zero-length, empty change and is ignored.
    if (change.length == 0 && change.replacement.isEmpty()) return;
    // A refused edit puts the stored text back into the editor with the cursor at the change's
    // start. m_editor is checked again because the delegate may have ended editing meanwhile.
    if (!applyChange(change) && m_editor) {
        m_syncingEditor = true;
        setEditorText(m_editor, m_text, change.start);
        m_syncingEditor = false;
    }
}

bool TextInput::placeEditor(QPainter &painter, const QRectF &rect) const
{
    // Only a paint of the window's host widget places the editor, with the rect mapped to device
    // pixels by the painter's world transform.
    if (!m_editor || !m_placer || painter.device() != m_placer->host()) return false;
    m_placer->showAt(painter.worldTransform().mapRect(rect).toAlignedRect());
    // Until the editor shows, the view's own text stands in for it.
    return m_editor->isVisible();
}

void TextInput::placeEditorNow(const std::optional<QRect> &geometry)
{
    if (!m_editor) return;
    if (!geometry) {
        // The window no longer draws this view (another screen lies over it).
        m_editor->hide();
        return;
    }
    m_editor->setGeometry(*geometry);
    // The first placement shows and focuses the editor, then redraws so the view stops drawing its
    // own text.
    if (!m_editor->isVisible()) {
        m_editor->show();
        m_editor->setFocus();
        setNeedsDisplay();
    }
}

void TextInput::didMoveToWindow()
{
    // Leaving every window ends editing without asking the delegate.
    if (!window()) {
        endEditingNow();
        return;
    }
    // Given the keyboard before it was on a shown window (while its screen built it): the editor that
    // takes the typing comes now.
    if (m_firstResponder && !m_editor) openEditor();
}

void TextInput::openEditor()
{
    Window *shownIn = window();
    QWidget *host = shownIn ? shownIn->hostWidget() : nullptr;
    // With no shown window there is no host and no editor; editing then runs through insertText(),
    // deleteBackward() and setMarkedText().
    if (!host) return;
    // One watcher serves every editor this view opens, and it doubles as the context for the
    // editor's connections.
    if (!m_watcher) m_watcher = std::make_unique<EditorWatcher>(*this);
    m_editor = makeEditor(host);
    m_editor->setFont(m_font.toQFont());
    m_syncingEditor = true;
    // Filled with the stored text and the cursor at the end, flagged so the write is not taken for
    // an edit.
    setEditorText(m_editor, m_text, static_cast<int>(m_text.size()));
    m_syncingEditor = false;
    m_editor->installEventFilter(m_watcher.get());
    // It shows once the view is painted and knows where it is on screen.
    m_editor->hide();
    m_placer = std::make_unique<WidgetPlacer>(
        host, [this](const std::optional<QRect> &geometry) { placeEditorNow(geometry); });
}

void TextInput::closeEditor()
{
    m_placer.reset();
    if (!m_editor) return;
    // Later: this may run inside one of the editor's own signals.
    m_editor->removeEventFilter(m_watcher.get());
    m_editor->hide();
    m_editor->deleteLater();
    // Cleared at once, so later calls see no editor while Qt's deferred deletion is pending.
    m_editor = nullptr;
}

}  // namespace platform
