#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/TextChange.h"
#include "platform/ui/View.h"
#include "platform/text/Alignment.h"
#include "platform/text/Font.h"

class QObject;
class QWidget;

namespace platform {

class EditorWatcher;
class WidgetPlacer;

// What a text field and an editable text view share: the text and its look, the keyboard (first
// responder), and typing that asks the delegate before every change.
//
// The view draws its own text. While it is the first responder in a shown window, a real Qt editor
// (made by the subclass) lies over it as a child of the window's host widget, takes the keyboard and
// the input method, and each edit it makes goes through the same checks as insertText(): a refused
// edit is undone in the editor. When the window is not shown (tests), insertText(), deleteBackward()
// and setMarkedText() stand for the keyboard and work the same.
//
// An accepted change from the keyboard posts the subclass's text-change notification, whose object is
// {"text": the new text}; isSenderOf() tells an observer whether it came from this view.
class TextInput : public View {
public:
    ~TextInput() override;

    QString text() const;
    // From code: no delegate call and no notification, as on the phone.
    void setText(const QString &text);
    Font font() const;
    void setFont(const Font &font);
    QColor textColor() const;
    void setTextColor(const QColor &color);
    HorizontalAlignment textAlignment() const;
    void setTextAlignment(HorizontalAlignment alignment);

    // The keyboard. Becoming first responder asks the delegate first, and the input that had the
    // keyboard must give it up; either may refuse (false). Resigning asks the delegate too.
    bool becomeFirstResponder();
    bool resignFirstResponder();
    bool isFirstResponder() const;

    // Shown in place of the keyboard (a picker) and above it (a bar with buttons) while editing.
    std::shared_ptr<View> inputView() const;
    void setInputView(const std::shared_ptr<View> &view);
    std::shared_ptr<View> inputAccessoryView() const;
    void setInputAccessoryView(const std::shared_ptr<View> &view);

    // Typing at the end of the text, as the keyboard does; false when the delegate refused. Inserting
    // commits (replaces) any marked text.
    bool insertText(const QString &text);
    bool deleteBackward();
    // Text an input method is composing, not yet part of text() (a pinyin syllable before the
    // shopper picks the character). Changing it posts the text-change notification.
    QString markedText() const;
    bool hasMarkedText() const;
    void setMarkedText(const QString &text);

    bool isSenderOf(const Notification &notification) const;

    // A tap on the input begins editing, even inside a view whose tap recogniser ends it.
    bool keepsTapsFromAncestors() const override;
    void touchBegan(const Touch &touch) override;
    void touchEnded(const Touch &touch) override;

protected:
    explicit TextInput(const QRectF &frame);

    // The delegate's calls, answered by the subclass.
    virtual bool shouldBeginEditing() { return true; }
    virtual void didBeginEditing() {}
    virtual bool shouldEndEditing() { return true; }
    virtual void didEndEditing() {}
    virtual bool shouldChangeText(const TextChange &) { return true; }
    virtual void didChangeText() {}
    virtual QString textDidChangeNotification() const = 0;
    // What a tap that lands at `point` (bounds coordinates) does once the input is the first responder
    // (nothing: empty). Asked before editing begins, since the delegate may move or resize the input
    // then, from under the finger.
    virtual std::function<void()> tapAction(const QPointF &point);

    // The embedded editor: made when editing starts in a shown window, deleted when it ends. The
    // subclass calls editorEdited() from the editor's change signal.
    virtual QWidget *makeEditor(QWidget *parent) = 0;
    virtual QString editorText(QWidget *editor) const = 0;
    virtual void setEditorText(QWidget *editor, const QString &text, int cursor) = 0;
    QWidget *editor() const;
    // The context for connections to the editor's signals: it goes with this view.
    QObject *editorContext() const;
    void editorEdited();
    // A change from the keyboard that the delegate is not asked about (the clear button).
    void commitText(const QString &text);
    // Notes that the editor belongs over `rect` (bounds coordinates) when `painter` paints the window's
    // host widget; it is moved and shown there after the paint. True when the editor already shows, so
    // the view leaves the text to it.
    bool placeEditor(QPainter &painter, const QRectF &rect) const;

    void didMoveToWindow() override;

private:
    friend class EditorWatcher;
    friend class Keyboard;

    bool applyChange(const TextChange &change);
    void postTextDidChange();
    void openEditor();
    void closeEditor();
    void placeEditorNow(const std::optional<QRect> &geometry);
    // Editing ends without asking anyone (the view left its window).
    void endEditingNow();

    QString m_text;
    QString m_markedText;
    Font m_font;
    QColor m_textColor = Qt::black;
    HorizontalAlignment m_alignment = HorizontalAlignment::Left;
    bool m_firstResponder = false;
    std::shared_ptr<View> m_inputView;
    std::shared_ptr<View> m_accessoryView;
    QPointer<QWidget> m_editor;
    std::unique_ptr<EditorWatcher> m_watcher;
    std::unique_ptr<WidgetPlacer> m_placer;
    bool m_syncingEditor = false;
};

}  // namespace platform
