#include "ui/base/RPCloseCameraViewController.h"

#include "platform/media/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

void RPCloseCameraViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    const QRectF area = view()->bounds();
    auto lock = platform::makeView<platform::ImageView>(QRectF(0, 0, area.width(), area.height() - 200),
                                                        platform::Image::named(QStringLiteral("lock")));
    lock->setContentMode(platform::ImageView::ContentMode::Center);
    view()->addSubview(lock);

    m_notice = platform::makeView<platform::Label>(QRectF(20, 0, area.width() - 40, area.height()));
    m_notice->setNumberOfLines(0);
    m_notice->setTextAlignment(platform::HorizontalAlignment::Center);
    view()->addSubview(m_notice);

    if (state == kAlbumRefused) {
        setUpCenterTitle(QStringLiteral("选择相册"));
        m_notice->setText(QStringLiteral("您屏蔽了选择相册的权限，开启请去系统设置->隐私->照片来打开权限"));
    } else {
        setUpCenterTitle(QStringLiteral("拍照"));
        m_notice->setText(QStringLiteral("您屏蔽了打开相机的权限，开启请去系统设置->隐私->相机来打开权限"));
    }
    setUpRightTitle(QStringLiteral("关闭"));
    customNav->setBackgroundColor(Qt::white);
    view()->setBackgroundColor(Qt::white);
}

void RPCloseCameraViewController::rightBarItemPress(platform::Button *) { dismissViewController(true); }

bool RPCloseCameraViewController::presentIfRefused(platform::ViewController &presenter,
                                                   platform::PhotoPicker::Source source)
{
    if (!platform::PhotoPicker::isRefused(source)) return false;
    auto notice = std::make_shared<RPCloseCameraViewController>();
    notice->state = source == platform::PhotoPicker::Source::PhotoLibrary ? kAlbumRefused : kCameraRefused;
    presenter.presentViewController(notice, true);
    return true;
}
