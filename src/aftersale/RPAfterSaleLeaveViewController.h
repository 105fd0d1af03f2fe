#pragma once

#include <memory>

#include "platform/foundation/Value.h"
#include "platform/ui/EditableTextViewDelegate.h"

#include "ui/base/RPBaseViewController.h"

namespace platform {
class Button;
class EditableTextView;
class Label;
class TextView;
}  // namespace platform

// A message of 1 to 200 characters to the store about a case (/payback/sendMsg), sent as typed with
// "提交"; the store adds it to the case's steps. The counter counts UTF-16 code units and does not stop
// typing; Return closes the keyboard and types nothing. A sent message says so and its "确认" goes
// back to the progress; a refused one keeps the text for another try. Taps while a message is on its
// way send nothing more, so one message never reaches the case twice.
class RPAfterSaleLeaveViewController : public RPBaseViewController,
                                       public platform::EditableTextViewDelegate {
public:
    // The case's id as the progress holds it.
    platform::Value payUserId;

    std::shared_ptr<platform::EditableTextView> textView;
    std::shared_ptr<platform::TextView> backgroundTextView;
    std::shared_ptr<platform::Button> sureBtn;
    std::shared_ptr<platform::Label> numLabel;

    void viewDidLoad() override;
    void doneAction();

    void didBeginEditing(platform::EditableTextView &) override;
    bool shouldChangeText(platform::EditableTextView &view, const platform::TextChange &change) override;
    void didChange(platform::EditableTextView &view) override;

private:
    void showCount();

    bool m_sending = false;
};
