#pragma once

#include <memory>

#include "platform/media/Image.h"

#include "ui/shared/records/ProductCardRecord.h"

namespace platform {
class ImageView;
}

// The picture of a product card: loaded from the record's address, and faded in over kFadeDuration
// the first time any card shows it for that record (the record remembers it), at once every later time.
namespace cardpicture {

constexpr double kFadeDuration = 0.2;

void load(platform::ImageView &picture, const std::shared_ptr<ProductCardRecord> &record,
          const platform::Image &placeholder = platform::Image());

}  // namespace cardpicture
