/*
 * Offers the photo library or the camera in an action sheet, then opens the chosen picker for at
 * most `allowance` photos. Both callbacks hold the screen only weakly. If the screen is gone by
 * the time the shopper chooses or picks, nothing is opened or added.
 */
#include "aftersale/PhotoSourceSheet.h"

#include "platform/ui/ActionSheet.h"
#include "platform/ui/ViewController.h"

#include "ui/base/RPCloseCameraViewController.h"

namespace photosourcesheet {

void show(platform::ViewController &screen, int allowance, Added added)
{
    auto sheet = std::make_shared<platform::ActionSheet>(
        QString(), QStringLiteral("退出"), QString(),
        QStringList{QStringLiteral("选择照片"), QStringLiteral("相机")},
        [weak = screen.weak_from_this(), allowance, added](int index) {
            const auto owner = weak.lock();
            // Index 0 opens the library and index 1 the camera. Any larger index, or a screen that
            // no longer exists, ends here.
            if (!owner || index > 1) return;
            using Source = platform::PhotoPicker::Source;
            open(*owner, index == 0 ? Source::PhotoLibrary : Source::Camera, allowance, added);
        });
    sheet->showInView(nullptr);
}

void open(platform::ViewController &screen, platform::PhotoPicker::Source source, int allowance, Added added)
{
    // When access to the source has been refused, the notice is presented and no picker opens.
    if (RPCloseCameraViewController::presentIfRefused(screen, source)) return;
    platform::PhotoPicker::presentPhotos(source, allowance,
                                         [weak = screen.weak_from_this(), added = std::move(added)](
                                             const std::vector<platform::Image> &photos) {
                                             // `added` is tested before the call because it may be
                                             // an empty function. An empty pick is also dropped
                                             // here, so `added` only ever receives at least one
                                             // photo.
                                             if (!weak.expired() && !photos.empty() && added) added(photos);
                                         });
}

}  // namespace photosourcesheet
