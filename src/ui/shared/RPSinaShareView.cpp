/*
 * Builds the Weibo composer: a bordered text view preloaded with shareContent, a red share button,
 * and a close button in the custom navigation bar. Typed text reaches shareContent only when
 * editing ends, so shareToSina first ends editing and then posts the text and image through the
 * share service while a progress toast shows. The reply callback holds the screen weakly. It shows
 * a success or failure toast, hides the progress toast and dismisses the screen after kCloseDelay.
 */
#include "ui/shared/RPSinaShareView.h"

#include "platform/foundation/Dispatch.h"
#include "platform/services/ShareService.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/text/Font.h"

#include "ui/base/RPBaseViewController.h"
#include "ui/base/SmallViews.h"

namespace {

}  // namespace

void RPSinaShareView::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    const double w = platform::screen::width();
    textView = std::make_shared<platform::EditableTextView>(QRectF(20, 80, w - 40, 150));
    textView->setBackgroundColor(Qt::white);
    textView->setText(shareContent);
    textView->setBorderWidth(1);
    textView->setBorderColor(smallviews::lineGrey());
    textView->setCornerRadius(5);
    textView->setClipsToBounds(true);
    // The screen is its own text-view delegate; shared_from_this requires the screen to be owned
    // by a shared_ptr by the time viewDidLoad runs.
    textView->setDelegate(std::dynamic_pointer_cast<platform::EditableTextViewDelegate>(shared_from_this()));
    view()->addSubview(textView);
    textView->becomeFirstResponder();

    const auto share = std::make_shared<platform::Button>(QRectF(20, 250, w - 40, 40));
    share->setCornerRadius(5);
    share->setClipsToBounds(true);
    share->setBackgroundColor(smallviews::red());
    share->setTitle(QStringLiteral("分享"));
    share->setTitleColor(Qt::white);
    share->setTitleFont(platform::Font::system(15));
    share->setContentHorizontalAlignment(platform::HorizontalAlignment::Center);
    share->addAction(weak_from_this(), [this](platform::Button &) { shareToSina(); });
    view()->addSubview(share);
}

void RPSinaShareView::viewWillAppear(bool animated)
{
    setUpCenterTitle(QStringLiteral("微博分享"));
    // viewWillAppear runs on every appearance, so the previous close button is taken off before a
    // new one is added; otherwise buttons would pile up on the navigation bar.
    if (m_closeButton) m_closeButton->removeFromSuperview();
    m_closeButton = std::make_shared<platform::Button>(QRectF(8, 30, 40, 30));
    m_closeButton->setBackgroundColor(Qt::transparent);
    m_closeButton->setTitle(QStringLiteral("关闭"));
    m_closeButton->setTitleColor(smallviews::red());
    m_closeButton->setTitleFont(platform::Font::system(15));
    m_closeButton->addAction(weak_from_this(), [this](platform::Button &) { backToView(); });
    customNav->addSubview(m_closeButton);
    view()->setBackgroundColor(smallviews::backdrop());
    customNav->setBackgroundColor(smallviews::lineGrey());
    RPBaseViewController::viewWillAppear(animated);
}

// This is the only place where the edited text is copied into shareContent.
void RPSinaShareView::didEndEditing(platform::EditableTextView &view) { shareContent = view.text(); }

void RPSinaShareView::shareToSina()
{
    // Ending editing first lets didEndEditing store the typed text in shareContent before it is
    // read for the post.
    endEditing();
    // The returned progress toast is captured by the reply callback, which hides it once the
    // answer arrives.
    const auto sharing = RPBaseViewController::showToast(view().get(), QStringLiteral("分享中..."), -1);
    platform::ShareService::shared().post(
        shareContent, shareImageData, {QStringLiteral("sina")},
        [weak = weak_from_this(), sharing](int responseCode) {
            // The screen may be gone before the reply arrives; the weak reference does not keep it
            // alive, and the callback then does nothing.
            const auto self = std::static_pointer_cast<RPSinaShareView>(weak.lock());
            if (!self) return;
            // Only response code 200 counts as success; any other code shows the failure toast.
            RPBaseViewController::showToast(
                self->view().get(),
                responseCode == 200 ? QStringLiteral("分享成功") : QStringLiteral("分享失败"), 1.0);
            if (sharing) sharing->hide(true);
            // Closing waits kCloseDelay (one second), the same length as the result toast; a
            // second weak lock skips the close if the screen went away meanwhile.
            platform::dispatch::after(kCloseDelay, [weak] {
                if (const auto composer = std::static_pointer_cast<RPSinaShareView>(weak.lock()))
                    composer->backToView();
            });
        });
}

void RPSinaShareView::backToView()
{
    endEditing();
    dismissViewController(true);
}

void RPSinaShareView::endEditing()
{
    // The check covers a call made before viewDidLoad has created the text view.
    if (textView) textView->resignFirstResponder();
}
