#pragma once

#include <memory>

#include "platform/ui/EdgeInsets.h"
#include "platform/ui/EditableTextViewDelegate.h"
#include "platform/ui/TextInput.h"
#include "platform/text/TextMeasurer.h"

namespace platform {

// A multi-line text input laid out like the display TextView (12-point system font, wrapped from the
// top inside the container insets and line padding, clipped), edited in a QPlainTextEdit while it is
// the first responder in a shown window (see TextInput). The return key types "\n", which goes through
// the delegate like any change; a delegate that ends editing on it keeps the text one line.
class EditableTextView : public TextInput {
public:
    static constexpr const char *kTextDidChangeNotification = "textViewTextDidChange";

    explicit EditableTextView(const QRectF &frame = QRectF());

    void setDelegate(std::weak_ptr<EditableTextViewDelegate> delegate);

    bool isEditable() const;
    void setEditable(bool editable);
    EdgeInsets textContainerInset() const;
    void setTextContainerInset(const EdgeInsets &insets);

    // The text's lines in the current width.
    LaidOutText laidOutText() const;

    void draw(QPainter &painter) const override;

protected:
    bool shouldBeginEditing() override;
    void didBeginEditing() override;
    bool shouldEndEditing() override;
    void didEndEditing() override;
    bool shouldChangeText(const TextChange &change) override;
    void didChangeText() override;
    QString textDidChangeNotification() const override;

    QWidget *makeEditor(QWidget *parent) override;
    QString editorText(QWidget *editor) const override;
    void setEditorText(QWidget *editor, const QString &text, int cursor) override;

private:
    std::shared_ptr<EditableTextViewDelegate> delegate() const;
    QRectF textRect() const;

    std::weak_ptr<EditableTextViewDelegate> m_delegate;
    bool m_editable = true;
    EdgeInsets m_insets;
};

}  // namespace platform
