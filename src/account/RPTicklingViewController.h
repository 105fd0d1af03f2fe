#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "platform/foundation/Value.h"
#include "platform/ui/TextFieldDelegate.h"

#include "ui/base/RPBaseViewController.h"

namespace platform {
class EditableTextView;
class Label;
class Notification;
class TextField;
}  // namespace platform

// The feedback form: up to 200 characters of feedback and a telephone number or QQ number (at most
// 11 characters) to send a reward to, submitted with "提交" to /insertSuggest; a success empties the
// form and closes it a second later.
class RPTicklingViewController : public RPBaseViewController, public platform::TextFieldDelegate {
public:
    static constexpr int kMaxFeedback = 200;
    static constexpr int kMaxContact = 11;
    static constexpr double kLeaveDelay = 1.0;

    // The scene "RPTicklingViewController" of "PersonCenter".
    static void registerScene();

    ~RPTicklingViewController() override;

    void viewDidLoad() override;
    void addTicklingViews();
    void rightBarItemPress(platform::Button *sender) override;
    void getNetWork();
    void textViewDidEditChanged(const platform::Notification &notification);
    void changTextViewWithText();
    bool shouldChangeCharacters(platform::TextField &field, const platform::TextChange &change) override;
    void touchesEnded(const platform::Touch &touch) override;

    std::shared_ptr<platform::EditableTextView> ideatextView;
    std::shared_ptr<platform::Label> placeLabel;
    std::shared_ptr<platform::TextField> contactTF;
    // The contact as the field's last accepted change left it; absent until the first one.
    std::optional<QString> tfStr;

private:
    void closeKeyboards();
};
