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

// Where an application's photos come from: a sheet "选择照片" / "相机" / "退出" in the key window; a
// source the shopper refused the client shows the refused-access notice instead. The picked photos,
// at most `allowance` of them, reach `added` while `screen` is alive; a cancelled picker adds none.
namespace photosourcesheet {

using Added = std::function<void(const std::vector<platform::Image> &photos)>;

void show(platform::ViewController &screen, int allowance, Added added);
void open(platform::ViewController &screen, platform::PhotoPicker::Source source, int allowance, Added added);

// Opens the photos of a strip (`collection`'s thumbnails, cells of RPAfterServiceCell) full screen at
// `index`, with deleting: a deleted photo leaves `photos`, and `changed` runs.
void browse(platform::ViewController &screen, platform::CollectionView &collection, EvidencePhotos &photos,
            int index, std::function<void()> changed);

}  // namespace photosourcesheet
