#pragma once

#include <memory>

#include "platform/ui/TextFieldDelegate.h"
#include "platform/ui/TextInput.h"

namespace platform {

// A one-line text input: text or a grey placeholder, a border style, a clear button, a return key,
// secure entry (bullets), and a delegate that may refuse beginning, ending, any change, clearing and
// return. Edited in a QLineEdit while it is the first responder in a shown window (see TextInput).
class TextField : public TextInput {
public:
    enum class BorderStyle { None, Line, RoundedRect };
    enum class ClearButtonMode { Never, WhileEditing, UnlessEditing, Always };
    enum class ReturnKeyType { Default, Go, Search, Send, Done, Next };
    enum class KeyboardType { Default, NumberPad };

    static constexpr const char *kTextDidChangeNotification = "textFieldTextDidChange";
    static constexpr double kClearButtonWidth = 30;
    static constexpr double kDefaultFontSize = 17;

    explicit TextField(const QRectF &frame = QRectF());

    void setDelegate(std::weak_ptr<TextFieldDelegate> delegate);

    QString placeholder() const;
    void setPlaceholder(const QString &placeholder);
    BorderStyle borderStyle() const;
    void setBorderStyle(BorderStyle style);
    ClearButtonMode clearButtonMode() const;
    void setClearButtonMode(ClearButtonMode mode);
    bool isClearButtonShown() const;
    // Where the clear button is, in bounds coordinates.
    QRectF clearButtonRect() const;
    ReturnKeyType returnKeyType() const;
    void setReturnKeyType(ReturnKeyType type);
    // The title the Chinese keyboard shows on its return key ("搜索" for Search ...).
    QString returnKeyTitle() const;
    KeyboardType keyboardType() const;
    void setKeyboardType(KeyboardType type);
    bool isSecureTextEntry() const;
    void setSecureTextEntry(bool secure);

    // The clear button and the return key, as a tap and a key press do them.
    void clear();
    void pressReturn();

    void draw(QPainter &painter) const override;

protected:
    bool shouldBeginEditing() override;
    void didBeginEditing() override;
    bool shouldEndEditing() override;
    void didEndEditing() override;
    bool shouldChangeText(const TextChange &change) override;
    QString textDidChangeNotification() const override;
    std::function<void()> tapAction(const QPointF &point) override;

    QWidget *makeEditor(QWidget *parent) override;
    QString editorText(QWidget *editor) const override;
    void setEditorText(QWidget *editor, const QString &text, int cursor) override;

private:
    std::shared_ptr<TextFieldDelegate> delegate() const;
    QRectF textRect() const;
    void drawBorder(QPainter &painter) const;
    void drawClearButton(QPainter &painter) const;

    std::weak_ptr<TextFieldDelegate> m_delegate;
    QString m_placeholder;
    BorderStyle m_borderStyle = BorderStyle::None;
    ClearButtonMode m_clearButtonMode = ClearButtonMode::Never;
    ReturnKeyType m_returnKeyType = ReturnKeyType::Default;
    KeyboardType m_keyboardType = KeyboardType::Default;
    bool m_secure = false;
};

}  // namespace platform
