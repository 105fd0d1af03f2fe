#pragma once

#include <memory>

#include "product/records/RPProductPlusModel.h"

namespace platform {
class Label;
class View;
}  // namespace platform

// The add-on offer in a framed box: its title in a red tag, its description beside it.
class ProductOfferLabels {
public:
    // Makes the box and its labels and adds the box to `host`; the box's frame is the caller's.
    explicit ProductOfferLabels(platform::View &host);

    // The tag as wide as the title needs at 14 points plus 5, the description from 10 points after it
    // to 10 points before the box's right end.
    void initwithModel(const RPProductPlusModel &model);

    std::shared_ptr<platform::View> reduceView;
    std::shared_ptr<platform::Label> reduceTag;
    std::shared_ptr<platform::Label> reduceLabel;
};
