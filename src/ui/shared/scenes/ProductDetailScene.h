#pragma once

#include <QString>

// The product detail of one product. Every opener says whether it opens a flash-sale product; the
// screen replaces that with the loaded product's own flag.
struct ProductDetailScene {
    static constexpr auto storyboard = u"Home";
    static constexpr auto identifier = u"RPProductDetailViewController";
    QString productId;
    bool isFlash;
};
