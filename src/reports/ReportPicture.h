#pragma once

#include <QString>

#include <functional>

#include "platform/media/ImageLoader.h"

namespace platform {
class ImageView;
}

// The pictures of the report rows: loaded without placeholder, and faded in from transparent when
// the loader delivers them from one particular source (and `shouldFade` agrees); from any other source
// they show at once. `faded` runs when a fade is over.
namespace reportpicture {

void load(platform::ImageView &view, const QString &address, platform::ImageSource fadeFrom, double duration,
          std::function<bool()> shouldFade = {}, std::function<void()> faded = {});

}  // namespace reportpicture
