#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "platform/ui/ViewController.h"

namespace platform {
class AlertView;
class Button;
class ImageView;
class Label;
class ProgressHUD;
class View;
}  // namespace platform

// The base of nearly every screen: it hides the navigation controller's bar and draws its own 64-point
// yellow bar `customNav`, with a back button when the screen is not the root of its stack; builders
// place a logo, a centred title or a right button on that bar. Each time a screen is about to appear it
// is recorded as the current screen (the application delegate's `vc`), the anchor of push and payment
// routing. Subclasses that override viewDidLoad or viewWillAppear call these first; a screen that
// replaces viewWillAppear without calling it is deliberately never recorded.
class RPBaseViewController : public platform::ViewController {
public:
    // Records a screen about to appear as the current one. The application installs it, because the
    // delegate that keeps the current screen lives above this layer.
    using CurrentScreenRecorder = std::function<void(const std::shared_ptr<RPBaseViewController> &)>;
    static void setCurrentScreenRecorder(CurrentScreenRecorder recorder);

    static constexpr double kNavHeight = 64;
    // Text toasts hide themselves this long after they were shown.
    static constexpr double kToastDuration = 1.0;

    std::shared_ptr<platform::View> customNav;
    std::shared_ptr<platform::Button> leftItem;
    std::shared_ptr<platform::Button> rightItem;
    std::shared_ptr<platform::ImageView> imageView;
    std::shared_ptr<platform::Label> titleLbl;
    // Set by the order-confirmation and payment screens; read by the payment routing after a failed
    // payment.
    bool isBuyShop = false;
    // Set by the cart and checkout screens; nothing here reads it.
    bool isShopVC = false;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Builders: each adds its control to `customNav`.
    void initCustomNav();
    void setUpLeftBarItem();
    void setUpCenterImage();
    void setUpRightBarItem();
    void setUpRightTitle(const QString &title);
    // Adds nothing when a logo was set up; called again, it changes the title it set up.
    void setUpCenterTitle(const QString &title);

    // Override points. The back button pops the screen when it is not the root; the right one does
    // nothing.
    virtual void leftBarItemPress(platform::Button *sender);
    virtual void rightBarItemPress(platform::Button *sender);
    virtual QString leftBarItemIcon() const;
    virtual QString rightBarItemIcon() const;
    virtual QString centerImage() const;

    // A text toast over the screen's view (or `view`), gone kToastDuration after it showed.
    void addMBHUDWithText(const QString &text);
    void addMBHUDWithText(const QString &text, platform::View *view);
    // A text toast over `onView`, gone `seconds` after it showed (or, when negative, once hidden); views
    // that are no screen show theirs. Null without a view.
    static std::shared_ptr<platform::ProgressHUD> showToast(platform::View *onView, const QString &text,
                                                            double seconds);
    // A progress overlay (spinner, and `text` when given) over the screen's view until hidden; it leaves
    // the view when it has hidden.
    std::shared_ptr<platform::ProgressHUD> showProgress(const QString &text = QString());
    // An alert with `message` under the single button "确认", as screens answer a refused request;
    // nothing when that very alert is already on screen.
    static void showRefusal(const QString &message);
    // The same alert for a screen that cannot go on without what it was refused (a list whose first
    // load failed): its button closes the screen, unless the screen is no longer on top by then.
    void showRefusalAndLeave(const QString &message);

    // Asks whether to leave an unfinished review: from system version 8 an alert presented by this
    // screen whose "确定" dismisses it; below 8 an alert view whose buttons (cancel "取消" at 0, "确定"
    // at 1) are answered by alertViewClickedButtonAtIndex.
    void sysVersionShowAlertView();
    virtual void alertViewClickedButtonAtIndex(platform::AlertView &alertView, int buttonIndex);

private:
    using BarAction = void (RPBaseViewController::*)(platform::Button *sender);
    std::shared_ptr<platform::Button> makeBarButton(const QRectF &frame, BarAction action);
    void presentLeaveAlert();
    void showLeaveAlertView();
};
