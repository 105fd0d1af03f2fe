#pragma once

#include <functional>
#include <vector>

#include "platform/media/Image.h"
#include "platform/media/PhotoPicker.h"

class EvidencePhotos;

namespace platform {
class CollectionView;
class ViewController;
}  // namespace platform

// What the photo strips of the applications do with their photos (EvidencePhotos), shown by a screen
// while it is alive; `changed` runs after every change, for the screen to reload its strip.
namespace photostrip {

// A sheet "选择照片" / "相机" / "退出" in the key window that opens the chosen source.
void chooseSource(platform::ViewController &screen, EvidencePhotos &photos, std::function<void()> changed);
// Opens the source for at most `allowance` photos, which reach `added` while `screen` is alive; a source
// the shopper refused the client shows the refused-access notice instead, and a cancelled picker adds
// none.
void pick(platform::ViewController &screen, platform::PhotoPicker::Source source, int allowance,
          std::function<void(const std::vector<platform::Image> &added)> added);
// Picks as many photos as may still be added to `photos`.
void open(platform::ViewController &screen, platform::PhotoPicker::Source source, EvidencePhotos &photos,
          std::function<void()> changed);
// Opens the photos (`collection`'s thumbnails, cells of RPAfterServiceCell) full screen at `index`,
// with deleting.
void browse(platform::ViewController &screen, platform::CollectionView &collection, EvidencePhotos &photos,
            int index, std::function<void()> changed);

}  // namespace photostrip
