#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

#include "platform/ui/EditableTextViewDelegate.h"

#include "ui/base/RPBaseViewController.h"

namespace platform {
class Button;
class EditableTextView;
}  // namespace platform

// The Weibo composer, presented by the share panel: the text to post, editable, and "分享". It posts
// the text and the picture to Weibo and closes itself a second after the answer, whatever it was.
class RPSinaShareView : public RPBaseViewController, public platform::EditableTextViewDelegate {
public:
    static constexpr double kCloseDelay = 1.0;

    // Set before it is presented.
    QString shareContent;
    QByteArray shareImageData;

    std::shared_ptr<platform::EditableTextView> textView;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void didEndEditing(platform::EditableTextView &view) override;

    void shareToSina();
    void backToView();

private:
    void endEditing();

    std::shared_ptr<platform::Button> m_closeButton;
};
