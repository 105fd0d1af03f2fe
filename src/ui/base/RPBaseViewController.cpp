#include "ui/base/RPBaseViewController.h"

#include "platform/services/Settings.h"
#include "platform/media/Image.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/text/Font.h"
#include "platform/text/TextMeasurer.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/SmallViews.h"

namespace {

RPBaseViewController::CurrentScreenRecorder &currentScreenRecorder()
{
    static RPBaseViewController::CurrentScreenRecorder recorder;
    return recorder;
}

const QString kLeaveReviewTitle = QStringLiteral("评价未完成，确定要离开？");

}  // namespace

void RPBaseViewController::setCurrentScreenRecorder(CurrentScreenRecorder recorder)
{
    currentScreenRecorder() = std::move(recorder);
}

void RPBaseViewController::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    platform::NavigationController *navigation = navigationController();
    if (navigation) {
        navigation->setNavigationBarHidden(true);
    }
    initCustomNav();
    if (navigation && navigation->viewControllers().size() > 1) {
        setUpLeftBarItem();
    }
}

void RPBaseViewController::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    if (currentScreenRecorder()) {
        currentScreenRecorder()(sharedAs<RPBaseViewController>());
    }
}

void RPBaseViewController::initCustomNav()
{
    customNav = platform::View::make(QRectF(0, 0, platform::screen::width(), kNavHeight));
    customNav->setBackgroundColor(smallviews::yellow());
    view()->addSubview(customNav);
}

std::shared_ptr<platform::Button> RPBaseViewController::makeBarButton(const QRectF &frame, BarAction action)
{
    auto button = platform::makeView<platform::Button>(frame);
    button->setBackgroundColor(Qt::transparent);
    button->addAction(weak_from_this(),
                      [this, action](platform::Button &sender) { (this->*action)(&sender); });
    customNav->addSubview(button);
    return button;
}

void RPBaseViewController::setUpLeftBarItem()
{
    leftItem = makeBarButton(QRectF(8, 28, 35, 30), &RPBaseViewController::leftBarItemPress);
    leftItem->setImage(platform::Image::named(leftBarItemIcon()));
}

void RPBaseViewController::setUpCenterImage()
{
    const double width = platform::screen::width();
    const bool narrow = width == 320;
    const QSizeF size = narrow ? QSizeF(120, 25) : QSizeF(134, 28);
    const double top = narrow ? 30 : 27;
    imageView = platform::makeView<platform::ImageView>(
        QRectF(QPointF((width - size.width()) / 2, top), size), platform::Image::named(centerImage()));
    customNav->addSubview(imageView);
}

void RPBaseViewController::setUpRightBarItem()
{
    rightItem = makeBarButton(QRectF(platform::screen::width() - 45, 30, 35, 30),
                              &RPBaseViewController::rightBarItemPress);
    rightItem->setImage(platform::Image::named(rightBarItemIcon()));
}

void RPBaseViewController::setUpRightTitle(const QString &title)
{
    const double screenWidth = platform::screen::width();
    const double textWidth = platform::TextMeasurer::shared()
                                 .boundingSize(title, platform::Font::system(18), QSizeF(screenWidth, 10000))
                                 .width();
    const double buttonWidth = textWidth + 10;
    rightItem = makeBarButton(QRectF(screenWidth - 10 - buttonWidth, 30, buttonWidth, 30),
                              &RPBaseViewController::rightBarItemPress);
    rightItem->setTitle(title);
    rightItem->setTitleColor(smallviews::ink());
}

void RPBaseViewController::setUpCenterTitle(const QString &title)
{
    if (imageView) {
        return;
    }
    // Screens that set their title each time they appear get the one label, not one over another.
    if (titleLbl) {
        titleLbl->setText(title);
        return;
    }
    const double width = 135;
    titleLbl =
        platform::makeView<platform::Label>(QRectF((platform::screen::width() - width) / 2, 27, width, 30));
    titleLbl->setFont(platform::Font::system(22));
    titleLbl->setTextColor(smallviews::ink());
    titleLbl->setTextAlignment(platform::HorizontalAlignment::Center);
    titleLbl->setText(title);
    customNav->addSubview(titleLbl);
}

void RPBaseViewController::leftBarItemPress(platform::Button *)
{
    platform::NavigationController *navigation = navigationController();
    if (navigation && navigation->viewControllers().size() > 1) {
        navigation->popViewController(true);
    }
}

void RPBaseViewController::rightBarItemPress(platform::Button *) {}

QString RPBaseViewController::leftBarItemIcon() const { return QStringLiteral("返回2"); }

QString RPBaseViewController::rightBarItemIcon() const { return QString(); }

QString RPBaseViewController::centerImage() const { return QString(); }

void RPBaseViewController::addMBHUDWithText(const QString &text) { addMBHUDWithText(text, view().get()); }

void RPBaseViewController::addMBHUDWithText(const QString &text, platform::View *onView)
{
    showToast(onView, text, kToastDuration);
}

std::shared_ptr<platform::ProgressHUD> RPBaseViewController::showToast(platform::View *onView,
                                                                       const QString &text, double seconds)
{
    const auto hud = platform::ProgressHUD::show(onView, true);
    if (!hud) {
        return nullptr;
    }
    hud->setMode(platform::ProgressHUD::Mode::Text);
    hud->setLabelText(text);
    hud->setRemoveFromSuperViewOnHide(true);
    if (seconds >= 0) {
        hud->hide(true, seconds);
    }
    return hud;
}

std::shared_ptr<platform::ProgressHUD> RPBaseViewController::showProgress(const QString &text)
{
    const auto hud = platform::ProgressHUD::show(view().get(), true);
    if (hud) {
        hud->setRemoveFromSuperViewOnHide(true);
        if (!text.isEmpty()) {
            hud->setLabelText(text);
        }
    }
    return hud;
}

void RPBaseViewController::showRefusal(const QString &message)
{
    // Several requests that fail for one reason (the store is down) are one failure to the shopper.
    for (const auto &alert : platform::AlertView::visibleAlerts()) {
        if (alert->title().isEmpty() && alert->message() == message) return;
    }
    showConfirmAlert(QString(), message);
}

void RPBaseViewController::showRefusalAndLeave(const QString &message)
{
    showConfirmAlert(QString(), message, [weak = weak_from_this()] {
        const auto self = weak.lock();
        platform::NavigationController *navigation = self ? self->navigationController() : nullptr;
        if (navigation && navigation->topViewController() == self) navigation->popViewController(true);
    });
}

void RPBaseViewController::sysVersionShowAlertView()
{
    if (platform::Settings::current().device.systemVersionNumber() >= 8) {
        presentLeaveAlert();
    } else {
        showLeaveAlertView();
    }
}

void RPBaseViewController::presentLeaveAlert()
{
    auto alert = std::make_shared<platform::AlertController>(kLeaveReviewTitle, QString());
    alert->addAction({QStringLiteral("取消"), platform::AlertAction::Style::Cancel, {}});
    alert->addAction(
        {QStringLiteral("确定"), platform::AlertAction::Style::Default, [weak = weak_from_this()] {
             if (const auto self = weak.lock()) {
                 self->dismissViewController(true);
             }
         }});
    presentViewController(alert, true);
}

void RPBaseViewController::showLeaveAlertView()
{
    const std::weak_ptr<platform::ViewController> weak = weak_from_this();
    const std::shared_ptr<platform::AlertView> alert = showChoiceAlert(
        kLeaveReviewTitle, QString(), QStringLiteral("取消"), QStringList{QStringLiteral("确定")}, {});
    alert->setCompletion([weak, alertView = std::weak_ptr<platform::AlertView>(alert)](int index) {
        const auto self = std::static_pointer_cast<RPBaseViewController>(weak.lock());
        const auto shown = alertView.lock();
        if (self && shown) {
            self->alertViewClickedButtonAtIndex(*shown, index);
        }
    });
}

void RPBaseViewController::alertViewClickedButtonAtIndex(platform::AlertView &, int) {}
