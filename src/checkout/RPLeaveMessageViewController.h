#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "platform/ui/EditableTextViewDelegate.h"

#include "ui/base/RPBaseViewController.h"

namespace platform {
class EditableTextView;
class Label;
class TextView;
}  // namespace platform

class CheckoutScreen;

// The note editor "留言" of the order confirmations: the shopper writes a note for the seller (at most
// 50 characters, counted as they are typed) and "保存" hands it to the confirmation that opened it.
class RPLeaveMessageViewController : public RPBaseViewController, public platform::EditableTextViewDelegate {
public:
    static constexpr int kMaxLength = 50;

    void viewDidLoad() override;
    // "保存".
    void rightBarItemPress(platform::Button *sender) override;
    void doneAction();

    bool shouldChangeText(platform::EditableTextView &, const platform::TextChange &change) override;
    void didBeginEditing(platform::EditableTextView &) override;
    void didChange(platform::EditableTextView &) override;

    // The confirmation that opened the editor and takes the note.
    std::weak_ptr<CheckoutScreen> shopSure;
    // The note written so far, perhaps empty; none when the shopper has saved none.
    std::optional<QString> comestring;

    std::shared_ptr<platform::EditableTextView> textView;
    // Shows the placeholder behind the empty note.
    std::shared_ptr<platform::TextView> backgroundTextView;
    std::shared_ptr<platform::Label> numLabel;

private:
    void showCount();
};
