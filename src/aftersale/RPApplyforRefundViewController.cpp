/*
 * Lets the shopper attach up to eight photos to a refund request, either from the album or from a
 * camera whose controls are this form's own overlay, so several shots fit in one visit. Every
 * photo becomes a rounded, tappable picture view kept in imageContents, and only
 * sequenceTheScrollView places it on screen, laying out the grid and moving the add button after
 * the last photo. Tapping a photo stores it in imageView and pushes the preview, whose delete
 * calls deleteTappedPhoto. photoData turns the list into JPEG bytes for the base form, and each
 * change sets request.photosChanged.
 */
#include "aftersale/RPApplyforRefundViewController.h"

#include "platform/services/AnalyticsReporter.h"
#include "platform/media/Image.h"
#include "platform/media/ImageCoding.h"
#include "platform/media/PhotoPicker.h"
#include "platform/ui/Button.h"
#include "platform/ui/CameraViewController.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapGestureRecognizer.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/RPCloseCameraViewController.h"
#include "ui/base/SmallViews.h"

#include "aftersale/PhotoStrip.h"
#include "aftersale/RPCheckPhotoViewController.h"
#include "aftersale/RefundPhotoGrid.h"

namespace {

constexpr double kJpegQuality = 0.5;
// Camera thumbnails are 80 points square and start 90 apart, leaving 10 points between them.
constexpr double kShotSide = 80;
constexpr double kShotStep = 90;

}  // namespace

QSizeF RPApplyforRefundViewController::redrawBox()
{
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // Keeps the screen's height and scales the width by the screen's own aspect: on a 375 × 667
    // screen the box is about 210.8 × 667.
    return QSizeF(w * w / h, h);
}

void RPApplyforRefundViewController::viewDidLoad()
{
    RefundRequestForm::viewDidLoad();
    const double w = platform::screen::width();
    camera = std::make_shared<platform::CameraViewController>();
    // The handler captures this raw, so it checks the weak reference before touching the form.
    camera->setShotHandler([weak = weak_from_this(), this](const platform::Image &shot) {
        if (!weak.expired()) shotTaken(shot);
    });
    photoPanel = platform::View::make(QRectF(0, kPanelTop, w, kPanelHeight));
    photoPanel->setBackgroundColor(Qt::white);
    auto tap = platform::TapGestureRecognizer::make();
    tap->addAction(weak_from_this(), [this](platform::GestureRecognizer &) { closeKeyboard(); });
    photoPanel->addGestureRecognizer(tap);
    scrollView = platform::makeView<platform::ScrollView>(QRectF(0, 0, w, kPanelHeight));
    photoPanel->addSubview(scrollView);
    addButton = platform::makeView<platform::Button>(QRectF(12, 22, 70, 70));
    addButton->setImage(platform::Image::named(QStringLiteral("xuxian")));
    addButton->addAction(weak_from_this(), [this](platform::Button &) { choosePhotoSource(); });
    scrollView->addSubview(addButton);
    view()->addSubview(photoPanel);
}

bool RPApplyforRefundViewController::refuseAtLimit()
{
    // Both the camera and the album paths check this first; at eight photos it shows a notice and
    // reports true.
    if (photoCount() < kMaxPhotos) return false;
    addMBHUDWithText(QStringLiteral("最多只能选择8张"));
    return true;
}

void RPApplyforRefundViewController::choosePhotoSource()
{
    platform::AnalyticsReporter::shared().event(QStringLiteral("Click_on_the_photo"));
    closeKeyboard();
    showChoiceAlert(QString(), QString(), QStringLiteral("取消"),
                    QStringList{QStringLiteral("拍照"), QStringLiteral("从相机选择")},
                    [weak = weak_from_this(), this](int index) {
                        // Index 0 does nothing; the limit is checked before either source opens,
                        // so at eight photos neither does.
                        if (weak.expired() || index == 0 || refuseAtLimit()) return;
                        if (index == 1) {
                            openCamera();
                        } else {
                            openAlbum();
                        }
                    });
}

void RPApplyforRefundViewController::openAlbum()
{
    // Asks for no more than the free slots: with five photos chosen the picker allows three. All
    // picked photos are added before a single layout pass.
    photostrip::pick(*this, platform::PhotoPicker::Source::PhotoLibrary, kMaxPhotos - photoCount(),
                     [this](const std::vector<platform::Image> &photos) {
                         for (const platform::Image &photo : photos) addPhoto(photo);
                         sequenceTheScrollView();
                     });
}

void RPApplyforRefundViewController::openCamera()
{
    if (RPCloseCameraViewController::presentIfRefused(*this, platform::PhotoPicker::Source::Camera)) return;
    // Starting each visit with an empty currentShots means cancelShots only undoes this visit's
    // shots; a new overlay, and so a new shot strip, is built each time.
    currentShots.clear();
    camera->setCameraOverlayView(makeCameraOverlay());
    presentViewController(camera, true);
}

std::shared_ptr<platform::View> RPApplyforRefundViewController::makeCameraOverlay()
{
    const double w = platform::screen::width();
    auto overlay =
        platform::View::make(QRectF(0, platform::screen::height() - kCameraBarHeight, w, kCameraBarHeight));
    shotStrip = platform::makeView<platform::ScrollView>(QRectF(0, 0, w, kShotSide));
    overlay->addSubview(shotStrip);
    const auto addControl = [this, &overlay](const QRectF &frame, const QString &title,
                                             void (RPApplyforRefundViewController::*action)()) {
        auto button = platform::makeView<platform::Button>(frame);
        button->setTitle(title);
        button->setTitleColor(Qt::white);
        button->addAction(weak_from_this(), [this, action](platform::Button &) { (this->*action)(); });
        overlay->addSubview(button);
        return button;
    };
    addControl(QRectF(10, 85, 80, 35), QStringLiteral("取消"), &RPApplyforRefundViewController::cancelShots);
    addControl(QRectF(w - 90, 85, 80, 35), QStringLiteral("完成"),
               &RPApplyforRefundViewController::finishShots);
    // The shutter fills the space between the two side buttons, from x = 120 to w - 120.
    const auto shutter = addControl(QRectF(120, 85, w - 240, 35), QStringLiteral("拍照"),
                                    &RPApplyforRefundViewController::takeShot);
    shutter->setCornerRadius(5);
    shutter->setBackgroundColor(smallviews::shutterBlue());
    return overlay;
}

void RPApplyforRefundViewController::takeShot()
{
    if (!refuseAtLimit()) camera->takePicture();
}

void RPApplyforRefundViewController::shotTaken(const platform::Image &shot)
{
    // Repeats the limit check because the shot arrives after takeShot asked for it. The photo
    // joins imageContents at once, and its thumbnail goes into the strip 90 points per earlier
    // shot: the third shot sits at x = 180.
    if (photoCount() >= kMaxPhotos) return;
    const auto photo = addPhoto(shot);
    auto thumbnail = platform::makeView<platform::ImageView>(
        QRectF(kShotStep * double(currentShots.size()), 0, kShotSide, kShotSide), photo->image());
    shotStrip->addSubview(thumbnail);
    currentShots.push_back(photo);
    shotStrip->setContentSize(QSizeF(100.0 * double(currentShots.size()), kShotSide));
}

void RPApplyforRefundViewController::cancelShots()
{
    for (const auto &shot : currentShots) {
        // Cancelled shots leave both the photo list and their view; photos added before this visit
        // stay.
        std::erase(imageContents, shot);
        shot->removeFromSuperview();
    }
    currentShots.clear();
    camera->dismissViewController(true);
    sequenceTheScrollView();
}

void RPApplyforRefundViewController::finishShots()
{
    camera->dismissViewController(true);
    sequenceTheScrollView();
}

std::shared_ptr<platform::ImageView> RPApplyforRefundViewController::addPhoto(const platform::Image &picture)
{
    // The frame stays empty until sequenceTheScrollView places the photo; the picture is first
    // redrawn into redrawBox.
    auto photo = platform::makeView<platform::ImageView>(
        QRectF(), platform::imagecoding::scaledToFit(picture, redrawBox()));
    photo->setCornerRadius(5);
    photo->setClipsToBounds(true);
    photo->setUserInteractionEnabled(true);
    auto tap = platform::TapGestureRecognizer::make();
    // The tap holds the photo weakly so the photo's own recognizer does not keep it alive.
    tap->addAction(weak_from_this(), [this, weakPhoto = std::weak_ptr<platform::ImageView>(photo)](
                                         platform::GestureRecognizer &) {
        if (const auto tapped = weakPhoto.lock()) openPreview(tapped);
    });
    photo->addGestureRecognizer(tap);
    imageContents.push_back(photo);
    request.photosChanged = true;
    return photo;
}

void RPApplyforRefundViewController::sequenceTheScrollView()
{
    const RefundPhotoGrid grid(platform::screen::width());
    const int count = photoCount();
    // Content width comes from the count alone. Each photo gets its slot by index and is added to
    // the panel only if it is not there yet, which places new camera and album photos for the
    // first time.
    scrollView->setContentSize(QSizeF(RefundPhotoGrid::contentWidth(count), kPanelHeight));
    for (int i = 0; i < count; ++i) {
        const auto &photo = imageContents[size_t(i)];
        photo->setFrame(grid.photoFrame(i));
        if (photo->superview() != scrollView.get()) scrollView->addSubview(photo);
    }
    // At eight photos the add button hides; otherwise it moves to the slot after the last photo,
    // and with no photos at all its background is cleared.
    addButton->setHidden(count >= kMaxPhotos);
    if (count < kMaxPhotos) addButton->setFrame(grid.addButtonFrame(count));
    if (count == 0) addButton->setBackgroundColor(Qt::transparent);
}

void RPApplyforRefundViewController::openPreview(const std::shared_ptr<platform::ImageView> &photo)
{
    // imageView is the one slot both the preview and deleteTappedPhoto read; a later tap replaces
    // it.
    imageView = photo;
    closeKeyboard();
    auto preview = std::make_shared<RPCheckPhotoViewController>();
    preview->refundVC = sharedAs<RPApplyforRefundViewController>();
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(preview, true);
}

void RPApplyforRefundViewController::deleteTappedPhoto()
{
    // The slot is emptied afterwards, so a second call for the same preview does nothing.
    if (!imageView) return;
    std::erase(imageContents, imageView);
    imageView->removeFromSuperview();
    imageView.reset();
    request.photosChanged = true;
    sequenceTheScrollView();
}

QList<QByteArray> RPApplyforRefundViewController::photoData() const
{
    QList<QByteArray> data;
    // One JPEG at quality 0.5 per photo, in the order added.
    for (const auto &photo : imageContents)
        data.append(platform::imagecoding::jpegData(photo->image(), kJpegQuality));
    return data;
}

void RPApplyforRefundViewController::uploadingPhotoNetWork()
{
    RefundRequestForm::uploadingPhotoNetWork();
    request.photosChanged = true;
}
