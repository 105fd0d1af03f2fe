/*
 * Base screen of the refund forms. viewDidLoad builds the reason panel. The text-change
 * notification keeps the placeholder and the 40-character cut in step. "完成" checks the reason and
 * the photos, lets `uploadingPhotoNetWork` fill `request` (a subclass may add to it), then `send`
 * posts it with the subclass's photo data. The reply closes the upload overlay before the answer
 * is shown.
 */
#include "aftersale/RefundRequestForm.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/Session.h"

#include "aftersale/AfterSaleCalls.h"
#include "aftersale/AfterSaleViews.h"
#include "aftersale/ApplicationAnswer.h"

using namespace aftersaleviews;
using platform::Value;

void RefundRequestForm::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("退款申请"));
    setUpRightTitle(QStringLiteral("完成"));
    view()->setBackgroundColor(smallviews::pageGrey());
    const double w = platform::screen::width();
    auto panel = platform::View::make(QRectF(0, kNavHeight, w, 148));
    panel->setBackgroundColor(Qt::white);
    view()->addSubview(panel);
    auto title =
        addLabel(*panel, QRectF(12, 16, 100, 21), 15, smallviews::grey(), QStringLiteral("退款原因"));
    title->setTextColor(Qt::lightGray);
    textView = platform::makeView<platform::EditableTextView>(QRectF(12, 46, w - 24, 90));
    textView->setFont(platform::Font::system(14));
    textView->setTextColor(smallviews::ink());
    textView->setBackgroundColor(smallviews::pageGrey());
    textView->setCornerRadius(5);
    panel->addSubview(textView);
    // The placeholder is a label inside the text view. It is never hidden; its text is swapped
    // instead.
    placeholder =
        addLabel(*textView, QRectF(10, 5, 100, 20), 14, smallviews::grey(), QStringLiteral("说点什么吧..."));
    // The change notification comes from any editable text view, so only those sent by this form's
    // `textView` are handled.
    platform::NotificationCenter::defaultCenter().addObserver(
        weak_from_this(), QString::fromLatin1(platform::EditableTextView::kTextDidChangeNotification),
        [this](const platform::Notification &notification) {
            if (textView->isSenderOf(notification)) textViewDidEditChanged(notification);
        });
}

void RefundRequestForm::textViewDidEditChanged(const platform::Notification &)
{
    const QString text = textView->text();
    // The placeholder is updated before the length check, so it follows the text even while a
    // composition is still under way.
    placeholder->setText(text.isEmpty() ? QStringLiteral("说点什么吧") : QStringLiteral(" "));
    const bool chinese = platform::Keyboard::shared().primaryLanguage() ==
                         QLatin1String(platform::Keyboard::kSimplifiedChinese);
    // While the Chinese keyboard is still composing (marked text), cutting would break the
    // unfinished characters. The cut waits for the change that commits them.
    if (chinese && textView->hasMarkedText()) return;
    if (text.size() <= kMaxReasonLength) return;
    // The length is counted in UTF-16 units. For example, 45 units are cut to the first 40, and
    // the limit message is shown.
    textView->setText(text.left(kMaxReasonLength));
    addMBHUDWithText(QStringLiteral("超过限制输入40个字符"));
}

void RefundRequestForm::closeKeyboard() { platform::Keyboard::shared().endEditing(view().get()); }

void RefundRequestForm::touchesEnded(const platform::Touch &) { closeKeyboard(); }

void RefundRequestForm::rightBarItemPress(platform::Button *)
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("Return_to_apply_for_sending"));
    closeKeyboard();
    // The reason is checked first, then the photos. Only one message is shown per press.
    if (textView->text().isEmpty()) {
        addMBHUDWithText(QStringLiteral("填写申请原因"));
    } else if (photoCount() == 0) {
        addMBHUDWithText(QStringLiteral("至少上传一张图片"));
    } else if (!m_sending) {
        uploadingPhotoNetWork();
        send();
    }
}

void RefundRequestForm::uploadingPhotoNetWork()
{
    uploadHud = showProgress(QStringLiteral("正在上传..."));
    request.orderId = orderId;
    request.productId = productId;
    request.skuHash = skuHash;
    request.count = count;
    request.reason = textView->text();
    request.mobilephone = telStr;
    request.allPrice = allPrice;
}

void RefundRequestForm::send()
{
    // Cleared only in the reply's callback. Until the store answers, "完成" stays inert.
    m_sending = true;
    AfterSaleCalls::requestRefund(request, photoData(),
                                  [weak = std::weak_ptr<RefundRequestForm>(sharedAs<RefundRequestForm>())](
                                      const ResponseEnvelope &envelope) {
                                      if (const auto self = weak.lock()) {
                                          self->m_sending = false;
                                          if (self->uploadHud) self->uploadHud->hide(true);
                                      }
                                      applicationanswer::show(weak, envelope);
                                  });
}
