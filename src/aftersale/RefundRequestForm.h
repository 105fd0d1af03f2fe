#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

#include "platform/foundation/Money.h"
#include "platform/foundation/Value.h"

#include "ui/base/RPBaseViewController.h"

#include "aftersale/AfterSaleCalls.h"

namespace platform {
class EditableTextView;
class Label;
class ProgressHUD;
struct Notification;
}  // namespace platform

// What the two refund forms share ("退款申请": a reason of at most 40 characters and photos): the
// reason panel, and "完成", which checks for a reason and a photo, then sends the request as an
// after-sale application of goods received, refund only, with the reason as its description, and
// takes the "正在上传..." overlay away when the store has answered.
class RefundRequestForm : public RPBaseViewController {
public:
    static constexpr int kMaxReasonLength = 40;
    static constexpr int kMaxPhotos = 8;

    // The line claimed; set before the push.
    QString orderId;
    QString productId;
    QString skuHash;
    QString count;
    QString telStr;
    platform::Money allPrice;  // the line total paid

    std::shared_ptr<platform::EditableTextView> textView;
    std::shared_ptr<platform::Label> placeholder;
    // The request, filled by "完成".
    AfterSaleCalls::RefundRequest request;
    std::shared_ptr<platform::ProgressHUD> uploadHud;

    void viewDidLoad() override;
    void rightBarItemPress(platform::Button *sender) override;
    void touchesEnded(const platform::Touch &touch) override;
    // On every change of the reason: the placeholder, then the 40-character cut (not while a Chinese
    // composition is under way).
    void textViewDidEditChanged(const platform::Notification &notification);
    void closeKeyboard();

protected:
    // The photos chosen now, as they are uploaded.
    virtual int photoCount() const = 0;
    virtual QList<QByteArray> photoData() const = 0;
    // Fills `request`; the refund form with photo preview marks its photos changed.
    virtual void uploadingPhotoNetWork();

private:
    void send();

    bool m_sending = false;
};
