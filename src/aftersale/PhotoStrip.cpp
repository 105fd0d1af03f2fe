/*
 * Connects an EvidencePhotos list to the pickers and to the full-screen browser. `chooseSource`
 * leads to `open`, `open` wraps `pick` with the list's remaining allowance, and `browse` removes
 * photos through the browser's delete callback. Every callback captures the list by reference and
 * the screen weakly, so the list must stay alive as long as the screen can still receive a pick or
 * a deletion. `changed` runs after each append or removal so that the caller can reload its strip.
 */
#include "aftersale/PhotoStrip.h"

#include "platform/ui/ActionSheet.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/PhotoBrowser.h"
#include "platform/ui/ViewController.h"

#include "ui/base/RPCloseCameraViewController.h"

#include "ui/shared/RPAfterServiceCell.h"

#include "aftersale/EvidencePhotos.h"

namespace photostrip {

void chooseSource(platform::ViewController &screen, EvidencePhotos &photos, std::function<void()> changed)
{
    auto sheet = std::make_shared<platform::ActionSheet>(
        QString(), QStringLiteral("退出"), QString(),
        QStringList{QStringLiteral("选择照片"), QStringLiteral("相机")},
        [weak = screen.weak_from_this(), &photos, changed = std::move(changed)](int index) {
            const auto owner = weak.lock();
            // Only index 0 (library) and index 1 (camera) open a source; anything else, or a
            // screen already gone, ends here.
            if (!owner || index > 1) return;
            using Source = platform::PhotoPicker::Source;
            open(*owner, index == 0 ? Source::PhotoLibrary : Source::Camera, photos, changed);
        });
    sheet->showInView(nullptr);
}

void pick(platform::ViewController &screen, platform::PhotoPicker::Source source, int allowance,
          std::function<void(const std::vector<platform::Image> &added)> added)
{
    if (RPCloseCameraViewController::presentIfRefused(screen, source)) return;
    platform::PhotoPicker::presentPhotos(source, allowance,
                                         [weak = screen.weak_from_this(), added = std::move(added)](
                                             const std::vector<platform::Image> &photos) {
                                             // `added` is called here without a test, so callers
                                             // of `pick` must pass a callable function.
                                             if (!weak.expired() && !photos.empty()) added(photos);
                                         });
}

void open(platform::ViewController &screen, platform::PhotoPicker::Source source, EvidencePhotos &photos,
          std::function<void()> changed)
{
    // The allowance is read when the picker opens; with a limit of 9 and 6 held, the picker allows
    // 3. If the list changes while the picker is open, `append` still stops at the limit.
    pick(screen, source, photos.allowance(),
         [&photos, changed = std::move(changed)](const std::vector<platform::Image> &added) {
             photos.append(added);
             if (changed) changed();
         });
}

void browse(platform::ViewController &screen, platform::CollectionView &collection, EvidencePhotos &photos,
            int index, std::function<void()> changed)
{
    // Ends any text editing in the screen before the browser covers it.
    platform::Keyboard::shared().endEditing(screen.view().get());
    std::vector<platform::PhotoBrowser::Photo> shown;
    for (int i = 0; i < photos.count(); ++i) {
        // The cells are looked up in section 0 by photo index. A cell that the collection does not
        // return gives its photo an empty source view.
        const auto cell = std::dynamic_pointer_cast<RPAfterServiceCell>(collection.cellForItem({0, i}));
        std::weak_ptr<platform::View> source;
        if (cell) source = cell->imageV;
        // Each entry carries an empty URL and the held image. The browser therefore shows the
        // local photos in the list's order, and the indexes it reports back match the list.
        shown.push_back({QUrl(), source, photos.assets()[size_t(i)]});
    }
    platform::PhotoBrowser::show(
        screen, std::move(shown), index,
        [weak = screen.weak_from_this(), &photos, changed = std::move(changed)](int deleted) {
            // A deletion reported after the screen has gone is ignored, and the list is left
            // untouched.
            if (weak.expired()) return;
            // `remove` ignores an index outside the list; `changed` still runs afterwards.
            photos.remove(deleted);
            if (changed) changed();
        });
}

}  // namespace photostrip
