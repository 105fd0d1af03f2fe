#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "platform/ui/EditableTextViewDelegate.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class EditableTextView;
class Label;
class TextView;
}  // namespace platform

// The description row of an after-sale application: a text area over a two-line placeholder, with a
// "n/200" counter that counts UTF-16 code units and does not stop typing (the form refuses a longer
// text when it is sent). Return closes the keyboard and types nothing. The row hands its text to
// `strings` when editing ends.
class RPAfterSaleApplyCellTableViewCell : public platform::TableViewCell,
                                          public platform::EditableTextViewDelegate {
public:
    static constexpr double kHeight = 110.5;

    explicit RPAfterSaleApplyCellTableViewCell(const QRectF &frame = QRectF());
    // A row that answers its own text area.
    static std::shared_ptr<RPAfterSaleApplyCellTableViewCell> make();

    void setStrings(std::function<void(const QString &text)> strings) { m_strings = std::move(strings); }

    std::shared_ptr<platform::EditableTextView> textView;
    std::shared_ptr<platform::TextView> backgroundTextView;
    std::shared_ptr<platform::Label> numLabel;

    bool shouldBeginEditing(platform::EditableTextView &) override;
    bool shouldChangeText(platform::EditableTextView &, const platform::TextChange &change) override;
    void didChange(platform::EditableTextView &) override;
    void didEndEditing(platform::EditableTextView &) override;

private:
    void showCount();

    std::function<void(const QString &text)> m_strings;
};
