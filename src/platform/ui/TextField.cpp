/*
 * Draws and edits a one-line field on top of TextInput. It paints a border and a clear button,
 * then either the text or the grey placeholder, and supplies a QLineEdit as the embedded editor
 * while editing. Each editing hook from TextInput is answered by the weakly held delegate, and
 * with no delegate every request is allowed. A tap on the clear button's strip at the right edge
 * becomes clear(), which commits empty text without asking shouldChangeCharacters. The keyboard
 * type is read only when an editor is made, so it affects the next edit session.
 */
#include "platform/ui/TextField.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include "platform/text/TextMeasurer.h"

namespace platform {

namespace {

const QColor kPlaceholderColor(199, 199, 205);
const QColor kRoundedBorderColor(204, 204, 204);
const QColor kClearButtonColor(178, 178, 178);
constexpr double kRoundedRectPadding = 7;
constexpr double kLinePadding = 2;
constexpr double kClearButtonDiameter = 14;
constexpr QChar kSecureBullet(0x2022);

// Center and Right map across, and any other value falls back to left; all three are vertically
// centred.
Qt::Alignment qtAlignment(HorizontalAlignment alignment)
{
    switch (alignment) {
        case HorizontalAlignment::Center:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        case HorizontalAlignment::Right:
            return Qt::AlignRight | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

TextField::TextField(const QRectF &frame) : TextInput(frame) { setFont(Font::system(kDefaultFontSize)); }

void TextField::setDelegate(std::weak_ptr<TextFieldDelegate> delegate) { m_delegate = std::move(delegate); }

// Empty once the delegate's owner has released it, which every caller treats the same as having no
// delegate.
std::shared_ptr<TextFieldDelegate> TextField::delegate() const { return m_delegate.lock(); }

QString TextField::placeholder() const { return m_placeholder; }

void TextField::setPlaceholder(const QString &placeholder)
{
    m_placeholder = placeholder;
    setNeedsDisplay();
}

TextField::BorderStyle TextField::borderStyle() const { return m_borderStyle; }

void TextField::setBorderStyle(BorderStyle style)
{
    m_borderStyle = style;
    setNeedsDisplay();
}

TextField::ClearButtonMode TextField::clearButtonMode() const { return m_clearButtonMode; }

void TextField::setClearButtonMode(ClearButtonMode mode)
{
    m_clearButtonMode = mode;
    setNeedsDisplay();
}

bool TextField::isClearButtonShown() const
{
    // Empty text hides the button whatever the mode, and the two editing modes follow
    // first-responder state.
    if (text().isEmpty()) return false;
    switch (m_clearButtonMode) {
        case ClearButtonMode::Always:
            return true;
        case ClearButtonMode::WhileEditing:
            return isFirstResponder();
        case ClearButtonMode::UnlessEditing:
            return !isFirstResponder();
        case ClearButtonMode::Never:
            return false;
    }
    return false;
}

QRectF TextField::clearButtonRect() const
{
    // A full-height strip kClearButtonWidth wide at the right edge, so in a 200 by 44 field it
    // spans x 170 to 200.
    return QRectF(bounds().width() - kClearButtonWidth, 0, kClearButtonWidth, bounds().height());
}

TextField::ReturnKeyType TextField::returnKeyType() const { return m_returnKeyType; }

void TextField::setReturnKeyType(ReturnKeyType type) { m_returnKeyType = type; }

QString TextField::returnKeyTitle() const
{
    // Default falls out of the switch to the title after it.
    switch (m_returnKeyType) {
        case ReturnKeyType::Go:
            return QStringLiteral("前往");
        case ReturnKeyType::Search:
            return QStringLiteral("搜索");
        case ReturnKeyType::Send:
            return QStringLiteral("发送");
        case ReturnKeyType::Done:
            return QStringLiteral("完成");
        case ReturnKeyType::Next:
            return QStringLiteral("下一项");
        case ReturnKeyType::Default:
            break;
    }
    return QStringLiteral("换行");
}

TextField::KeyboardType TextField::keyboardType() const { return m_keyboardType; }

void TextField::setKeyboardType(KeyboardType type) { m_keyboardType = type; }

bool TextField::isSecureTextEntry() const { return m_secure; }

void TextField::setSecureTextEntry(bool secure)
{
    m_secure = secure;
    // Only an open editor is updated here; without one, makeEditor reads m_secure when editing
    // next begins.
    if (auto *edit = qobject_cast<QLineEdit *>(editor()))
        edit->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
    setNeedsDisplay();
}

void TextField::clear()
{
    // A refusing delegate leaves the text as it is. Otherwise commitText empties it and posts the
    // change notification, skipping shouldChangeCharacters.
    if (const auto d = delegate(); d && !d->shouldClear(*this)) return;
    commitText(QString());
}

void TextField::pressReturn()
{
    auto alive = weak_from_this().lock();
    // The delegate's answer is not used: the field does nothing further on return.
    if (const auto d = delegate()) d->shouldReturn(*this);
}

bool TextField::shouldBeginEditing()
{
    const auto d = delegate();
    return !d || d->shouldBeginEditing(*this);
}

void TextField::didBeginEditing()
{
    if (const auto d = delegate()) d->didBeginEditing(*this);
}

bool TextField::shouldEndEditing()
{
    const auto d = delegate();
    return !d || d->shouldEndEditing(*this);
}

void TextField::didEndEditing()
{
    if (const auto d = delegate()) d->didEndEditing(*this);
}

bool TextField::shouldChangeText(const TextChange &change)
{
    const auto d = delegate();
    return !d || d->shouldChangeCharacters(*this, change);
}

QString TextField::textDidChangeNotification() const
{
    return QString::fromLatin1(kTextDidChangeNotification);
}

std::function<void()> TextField::tapAction(const QPointF &point)
{
    // Only a tap inside a shown clear button gives an action, and TextInput::touchEnded runs it
    // after this field has become first responder.
    if (!isClearButtonShown() || !clearButtonRect().contains(point)) return {};
    return [this] { clear(); };
}

QRectF TextField::textRect() const
{
    // The horizontal inset depends on the border style: 7 for RoundedRect, 2 for Line, 0 for None.
    const double padding = m_borderStyle == BorderStyle::RoundedRect ? kRoundedRectPadding
                           : m_borderStyle == BorderStyle::Line      ? kLinePadding
                                                                     : 0.0;
    QRectF rect = bounds().adjusted(padding, 0, -padding, 0);
    // A shown clear button cuts the text off at its left edge, so a 200-wide RoundedRect field has
    // text from x 7 to 170.
    if (isClearButtonShown()) rect.setRight(clearButtonRect().left());
    return rect;
}

void TextField::draw(QPainter &painter) const
{
    // Save and restore keep the antialiasing, pens and brushes used for the border and button from
    // reaching the text drawn below.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawBorder(painter);
    if (isClearButtonShown()) drawClearButton(painter);
    painter.restore();

    const QRectF area = textRect();
    // Once the embedded editor shows over the text area it draws the text itself, so the view
    // draws nothing there.
    if (placeEditor(painter, area)) return;
    // The placeholder appears only with neither text nor a composition in progress. Secure entry
    // shows one bullet per UTF-16 unit of the text, and marked text is appended unmasked.
    const bool empty = text().isEmpty() && !hasMarkedText();
    const QString shown =
        empty ? m_placeholder : (m_secure ? QString(text().size(), kSecureBullet) : text()) + markedText();
    const LaidOutText line = TextMeasurer::shared().layout(shown, font(), area.width(), 1);
    QRectF lineBox = area;
    // Centres the single line vertically: a 44-high area holding a 20-high line starts it 12 below
    // the top.
    lineBox.setTop(area.top() + (area.height() - line.lineHeight) / 2);
    line.draw(painter, lineBox, font(), empty ? kPlaceholderColor : textColor(), textAlignment());
}

void TextField::drawBorder(QPainter &painter) const
{
    // Inset by half a point so a 1-wide pen lands on whole pixels instead of straddling the edge.
    const QRectF edge = bounds().adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_borderStyle == BorderStyle::RoundedRect) {
        painter.setPen(QPen(kRoundedBorderColor, 1));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(edge, 5, 5);
    } else if (m_borderStyle == BorderStyle::Line) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(edge);
    }
}

void TextField::drawClearButton(QPainter &painter) const
{
    // A 14-point circle centred in the clear button strip, with a cross drawn 4 points in from
    // each side.
    QRectF circle(0, 0, kClearButtonDiameter, kClearButtonDiameter);
    circle.moveCenter(clearButtonRect().center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kClearButtonColor);
    painter.drawEllipse(circle);
    painter.setPen(QPen(Qt::white, 1.5));
    const QRectF cross = circle.adjusted(4, 4, -4, -4);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

QWidget *TextField::makeEditor(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    // Frameless and translucent, so the border and background the view paints underneath show
    // through.
    edit->setAttribute(Qt::WA_TranslucentBackground);
    // The editor hides secure text with the same bullet the view draws.
    edit->setStyleSheet(
        QStringLiteral("QLineEdit { background: transparent; color: %1; lineedit-password-character: %2; }")
            .arg(textColor().name())
            .arg(kSecureBullet.unicode()));
    edit->setAlignment(qtAlignment(textAlignment()));
    edit->setEchoMode(m_secure ? QLineEdit::Password : QLineEdit::Normal);
    edit->setPlaceholderText(m_placeholder);
    // NumberPad only adds a digits-only input method hint; the Default type leaves the hints as
    // they are.
    if (m_keyboardType == KeyboardType::NumberPad) edit->setInputMethodHints(Qt::ImhDigitsOnly);
    // Connected with editorContext() as context, so the connections go with the view's watcher.
    // QLineEdit emits textEdited for user edits only, and setText does not trigger it.
    QObject::connect(edit, &QLineEdit::textEdited, editorContext(), [this] { editorEdited(); });
    QObject::connect(edit, &QLineEdit::returnPressed, editorContext(), [this] { pressReturn(); });
    return edit;
}

// The editor passed in is always the QLineEdit made by makeEditor.
QString TextField::editorText(QWidget *editor) const { return static_cast<QLineEdit *>(editor)->text(); }

void TextField::setEditorText(QWidget *editor, const QString &text, int cursor)
{
    auto *edit = static_cast<QLineEdit *>(editor);
    edit->setText(text);
    edit->setCursorPosition(cursor);
}

}  // namespace platform
