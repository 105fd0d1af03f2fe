#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/ui/View.h"

namespace platform {
class Button;
class ViewController;
}  // namespace platform

// The share panel: six targets (QQ, QQ zone, Weibo, WeChat, moments, copy the link) in two rows of
// three over a cancel button. The messenger targets post through the sharing service at once, Weibo
// opens the composer RPSinaShareView first, copy puts "title,link" on the pasteboard. The panel lives
// in a backdrop over its screen (see present()) and leaves with it after a share, a copy or a cancel.
class RPShareView : public platform::View {
public:
    // How the backdrop dims the screen: itself black at alpha 0.3 over a clear tap view, or clear over
    // a tap view black at alpha 0.1.
    enum class Dimming { Backdrop, TapView };

    // initWithFrame: the frame already has the panel's final size.
    explicit RPShareView(const QRectF &frame);

    // Shows a new panel over `screen`: a full-screen backdrop on top of the screen's view, a tap view in
    // it whose tap runs `tapOutside`, and the panel sliding in 0.3 s from below the screen into its
    // lower half. The panel's presenting screen is `screen`; the caller sets the other inputs and keeps
    // the backdrop (the panel's superview). Removing an earlier backdrop is the caller's.
    static std::shared_ptr<RPShareView> present(platform::ViewController &screen, Dimming dimming,
                                                std::function<void()> tapOutside);

    // The presenting screen: it shows the overlays, presents the composer, and hears of a cancel.
    std::weak_ptr<platform::ViewController> vc;
    QString sharetitle;
    QString shareUrl;
    QString shareContent;
    QByteArray shareImageData;

    std::shared_ptr<platform::Button> cancelBtn;
    // The sharing service's names of the targets of buttons 0 to 4.
    const QStringList umNames;

    // Fetches the picture to share from `address` while the panel shows; it joins the panel when it
    // arrives. The address comes from outside, so the loader's rules hold: http(s) only, within a
    // time-out and a size bound. Nothing joins when the fetch fails or the panel has gone.
    void fetchShareImage(const QString &address);

    void shareAction(platform::Button &button);
    void cancelAction();

private:
    void buildTargets(double cancelHeight);
    void shareToWeibo();
    void copyLink();
    void postTo(int target);
    void removeBackdrop();
};
