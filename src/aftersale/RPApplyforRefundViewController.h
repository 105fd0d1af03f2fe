#pragma once

#include <memory>
#include <vector>

#include "platform/media/Image.h"

#include "aftersale/RefundRequestForm.h"

namespace platform {
class CameraViewController;
class ImageView;
class ScrollView;
}  // namespace platform

// A refund request with up to 8 photos taken with the camera (through the form's own controls over
// the viewfinder, several shots a visit) or chosen from the album; a photo opens its preview, which
// can delete it. Every photo is redrawn to fit the screen's proportions, keeping its own.
class RPApplyforRefundViewController : public RefundRequestForm {
public:
    static constexpr double kPanelTop = 223;
    static constexpr double kPanelHeight = 196;
    static constexpr double kCameraBarHeight = 130;

    // The box every photo is redrawn into: (W·W / H) × H points.
    static QSizeF redrawBox();

    // The chosen photos, each in its picture view, in the order added.
    std::vector<std::shared_ptr<platform::ImageView>> imageContents;
    // The shots taken since the camera was last opened.
    std::vector<std::shared_ptr<platform::ImageView>> currentShots;
    std::shared_ptr<platform::View> photoPanel;
    std::shared_ptr<platform::ScrollView> scrollView;
    std::shared_ptr<platform::Button> addButton;
    std::shared_ptr<platform::CameraViewController> camera;
    std::shared_ptr<platform::ScrollView> shotStrip;
    // The photo whose preview is open is held in the base screen's picture slot, `imageView`.

    void viewDidLoad() override;

    // The add button: "取消", "拍照" or "从相机选择".
    void choosePhotoSource();
    void openAlbum();
    void openCamera();
    // Lays the strip out again after a change.
    void sequenceTheScrollView();
    // The camera's controls.
    void takeShot();
    void cancelShots();
    void finishShots();
    // The preview's "删除": the tapped photo leaves the form.
    void deleteTappedPhoto();

protected:
    int photoCount() const override { return int(imageContents.size()); }
    QList<QByteArray> photoData() const override;
    void uploadingPhotoNetWork() override;

private:
    std::shared_ptr<platform::ImageView> addPhoto(const platform::Image &photo);
    void shotTaken(const platform::Image &shot);
    std::shared_ptr<platform::View> makeCameraOverlay();
    void openPreview(const std::shared_ptr<platform::ImageView> &photo);
    bool refuseAtLimit();
};
