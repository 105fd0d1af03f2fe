#pragma once

#include <memory>

#include "platform/ui/TableViewCell.h"

#include "orders/records/RPMyIndentEntity.h"

class RPProductScoreView;
class RPAlreadyJudgeViewController;
class RPWaitJudgeViewController;

namespace platform {
class Button;
class ImageView;
class Label;
class TextView;
}  // namespace platform

// One bought item of the review lists: its picture, title and variant. Awaiting a review it offers
// "去评价" and "申请售后"; reviewed, "再次购买" and the stars it was given. An item that cannot be
// taken back says "此商品不支持售后" and its after-sale button takes no touches. The hosting list
// chooses which buttons show.
class RPWaitJudgeCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 115;

    RPWaitJudgeCell();

    void initWithModel(const RPMyIndentEntity &item);
    // Shows the parts of the reviewed list (true) or of the awaiting-review list.
    void showReviewed(bool reviewed);

    void pushJuDgeVC();
    void pushafVC();
    void pushProductVC();

    RPMyIndentEntity model;
    std::weak_ptr<RPWaitJudgeViewController> waitJudgeVC;
    std::weak_ptr<RPAlreadyJudgeViewController> alreadyJudgVC;

    std::shared_ptr<platform::ImageView> shopImageView;
    std::shared_ptr<platform::TextView> titleTV;
    std::shared_ptr<platform::Label> shopTypeLabel;
    std::shared_ptr<platform::Button> pushBtn;
    std::shared_ptr<platform::Button> afterServiceBtn;
    std::shared_ptr<platform::Button> againBtn;
    std::shared_ptr<platform::Label> notAfterServiceLabel;
    std::shared_ptr<platform::View> downView;
    std::shared_ptr<platform::ImageView> arrowIamgeView;
    // The stars the item was given, in the reviewed list.
    std::shared_ptr<RPProductScoreView> scoreView;
};
