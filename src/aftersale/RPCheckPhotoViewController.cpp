/*
 * Shows the photo held in the refund form's imageView slot, stretched to fill the space under the
 * bar, and turns the right bar item into a delete that removes that photo from the form and pops
 * back.
 */
#include "aftersale/RPCheckPhotoViewController.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"

#include "aftersale/RPApplyforRefundViewController.h"

void RPCheckPhotoViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("图片浏览"));
    setUpRightTitle(QStringLiteral("删除"));
    photoView = platform::makeView<platform::ImageView>(
        QRectF(0, kNavHeight, platform::screen::width(), platform::screen::height() - kNavHeight));
    photoView->setContentMode(platform::ImageView::ContentMode::ScaleToFill);
    // The form is held weakly; if it is gone or its slot is empty, the view stays blank.
    if (const auto form = refundVC.lock(); form && form->imageView)
        photoView->setImage(form->imageView->image());
    view()->addSubview(photoView);
}

void RPCheckPhotoViewController::rightBarItemPress(platform::Button *)
{
    if (const auto form = refundVC.lock()) form->deleteTappedPhoto();
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewController(true);
}
