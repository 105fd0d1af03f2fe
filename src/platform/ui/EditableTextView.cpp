/*
 * Backs the multi-line text input: the TextInput base drives editing through the should/did hooks,
 * and each is forwarded to the weakly held delegate, with a missing or expired delegate counting
 * as consent. draw() lays the text out with the shared measurer inside the container insets and
 * line padding, unless placeEditor takes that same area for the frameless, transparent
 * QPlainTextEdit built by makeEditor. The base reads and writes that widget's text through
 * editorText and setEditorText.
 */
#include "platform/ui/EditableTextView.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

#include "platform/ui/TextView.h"

namespace platform {

// The insets start at the display TextView's default, so both views place text alike until
// setTextContainerInset changes them.
EditableTextView::EditableTextView(const QRectF &frame)
    : TextInput(frame), m_insets(TextView::kDefaultContainerInset)
{
    setFont(Font::system(TextView::kDefaultFontSize));
    setClipsToBounds(true);
    setBackgroundColor(Qt::white);
}

void EditableTextView::setDelegate(std::weak_ptr<EditableTextViewDelegate> delegate)
{
    m_delegate = std::move(delegate);
}

std::shared_ptr<EditableTextViewDelegate> EditableTextView::delegate() const { return m_delegate.lock(); }

bool EditableTextView::isEditable() const { return m_editable; }

void EditableTextView::setEditable(bool editable)
{
    m_editable = editable;
    // Turning editing off also drops first-responder status, so an input being edited stops;
    // turning it on does not start editing.
    if (!editable) resignFirstResponder();
}

EdgeInsets EditableTextView::textContainerInset() const { return m_insets; }

void EditableTextView::setTextContainerInset(const EdgeInsets &insets)
{
    m_insets = insets;
    setNeedsDisplay();
}

QRectF EditableTextView::textRect() const
{
    const double padding = TextView::kLineFragmentPadding;
    // Example: bounds 200 wide with left and right insets of 5 leave 190, and the line padding p
    // comes off each side, giving 190 - 2p for layout.
    return m_insets.inset(bounds()).adjusted(padding, 0, -padding, 0);
}

LaidOutText EditableTextView::laidOutText() const
{
    // markedText() is laid out after text(), so both count toward the lines, in the text rect's
    // width.
    return TextMeasurer::shared().layout(text() + markedText(), font(), textRect().width());
}

void EditableTextView::draw(QPainter &painter) const
{
    const QRectF area = textRect();
    // When placeEditor takes the area, the editor widget shows the text, and drawing it here as
    // well would show it twice.
    if (placeEditor(painter, area)) return;
    laidOutText().draw(painter, area, font(), textColor(), textAlignment());
}

bool EditableTextView::shouldBeginEditing()
{
    const auto d = delegate();
    // A view that is not editable refuses before the delegate is asked; with no delegate the
    // answer is yes.
    return m_editable && (!d || d->shouldBeginEditing(*this));
}

void EditableTextView::didBeginEditing()
{
    if (const auto d = delegate()) d->didBeginEditing(*this);
}

bool EditableTextView::shouldEndEditing()
{
    const auto d = delegate();
    return !d || d->shouldEndEditing(*this);
}

void EditableTextView::didEndEditing()
{
    if (const auto d = delegate()) d->didEndEditing(*this);
}

bool EditableTextView::shouldChangeText(const TextChange &change)
{
    const auto d = delegate();
    return !d || d->shouldChangeText(*this, change);
}

void EditableTextView::didChangeText()
{
    if (const auto d = delegate()) d->didChange(*this);
}

QString EditableTextView::textDidChangeNotification() const
{
    return QString::fromLatin1(kTextDidChangeNotification);
}

QWidget *EditableTextView::makeEditor(QWidget *parent)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: transparent; color: %1; }").arg(textColor().name()));
    // Zero document margin, so the editor's text starts where draw() would put it, at the edge of
    // the area it is given.
    edit->document()->setDocumentMargin(0);
    // editorContext() is the context object, so the connection, and with it the raw this in the
    // lambda, goes away when that context is destroyed.
    QObject::connect(edit, &QPlainTextEdit::textChanged, editorContext(), [this] { editorEdited(); });
    return edit;
}

QString EditableTextView::editorText(QWidget *editor) const
{
    // The cast holds only for a widget made by makeEditor.
    return static_cast<QPlainTextEdit *>(editor)->toPlainText();
}

void EditableTextView::setEditorText(QWidget *editor, const QString &text, int cursor)
{
    auto *edit = static_cast<QPlainTextEdit *>(editor);
    edit->setPlainText(text);
    QTextCursor at = edit->textCursor();
    // Clamped to the text: for 5 characters a cursor of 9 lands at 5, and -1 at 0.
    at.setPosition(std::clamp(cursor, 0, static_cast<int>(text.size())));
    edit->setTextCursor(at);
}

}  // namespace platform
