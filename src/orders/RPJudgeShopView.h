#pragma once

#include <memory>

#include "platform/ui/View.h"

#include "orders/records/RPMyIndentEntity.h"

class RPProductScoreView;

namespace platform {
class ImageView;
class Label;
class TextView;
}  // namespace platform

// The head of the review of one bought item: its picture, title and variant, the stars the shopper
// chooses and the word for the rating chosen.
class RPJudgeShopView : public platform::View {
public:
    static constexpr double kHeight = 100;

    RPJudgeShopView(const QRectF &frame, const RPMyIndentEntity &model);

    RPMyIndentEntity model;
    std::shared_ptr<platform::ImageView> judgeImageView;
    std::shared_ptr<platform::TextView> titleTV;
    std::shared_ptr<platform::Label> shopTypeLabel;
    std::shared_ptr<RPProductScoreView> scoreView;
    std::shared_ptr<platform::Label> starLabel;
};
