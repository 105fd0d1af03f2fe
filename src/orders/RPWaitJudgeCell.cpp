/*
 * Draws one product line of the review lists, in either the waiting or the reviewed layout.
 * showReviewed switches between the "去评价"/"申请售后" pair and the "再次购买" button with an arrow and a
 * score. initWithModel copies the entity and sets the picture, the texts, whether after-sale is
 * offered and the score width. Taps reach the owning list controller through the weak pointers
 * waitJudgeVC or alreadyJudgVC. A tap does nothing when the matching pointer is empty or expired.
 */
#include "orders/RPWaitJudgeCell.h"

#include "platform/foundation/Money.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/RPProductScoreView.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/ApplyFromSaleScene.h"
#include "ui/shared/scenes/ProductDetailScene.h"

#include "orders/RPAlreadyJudgeViewController.h"
#include "orders/RPWaitJudgeViewController.h"

namespace {

// The width and height of one star. The score view is six stars wide, 90 points.
constexpr double kStarPitch = 15;

}  // namespace

RPWaitJudgeCell::RPWaitJudgeCell()
{
    const double w = platform::screen::width();
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(Qt::white);
    shopImageView = platform::makeView<platform::ImageView>(QRectF(10, 10, 54, 54));
    shopImageView->setClipsToBounds(true);
    shopImageView->setCornerRadius(3);
    shopImageView->setBorderWidth(0.5);
    shopImageView->setBorderColor(smallviews::lineGrey());
    titleTV = smallviews::textBlock(QRectF(70, 1, w - 80, 40), 13, smallviews::ink());
    titleTV->setBackgroundColor(Qt::white);
    shopTypeLabel = smallviews::label(QRectF(74, 48, w - 84, 20), QString(), 11, smallviews::grey());
    pushBtn = smallviews::framedButton(QRectF(w - 88, 74, 78, 30), QStringLiteral("去评价"),
                                       smallviews::red(), 13, 3);
    pushBtn->addAction([this](platform::Button &) { pushJuDgeVC(); });
    afterServiceBtn = smallviews::framedButton(QRectF(w - 176, 74, 78, 30), QStringLiteral("申请售后"),
                                               smallviews::grey(), 13, 3);
    afterServiceBtn->setBorderColor(smallviews::lineGrey());
    afterServiceBtn->addAction([this](platform::Button &) { pushafVC(); });
    // againBtn has the same frame as pushBtn, and showReviewed never shows both at once.
    againBtn = smallviews::framedButton(QRectF(w - 88, 74, 78, 30), QStringLiteral("再次购买"),
                                        smallviews::red(), 13, 3);
    againBtn->addAction([this](platform::Button &) { pushProductVC(); });
    againBtn->setHidden(true);
    notAfterServiceLabel = smallviews::label(QRectF(10, 79, 100, 20), QString(), 11, smallviews::grey());
    notAfterServiceLabel->setText(QStringLiteral("此商品不支持售后"));
    notAfterServiceLabel->setHidden(true);
    downView = smallviews::rule(QRectF(10, 114, w - 10, 0.5));
    downView->setHidden(true);
    arrowIamgeView = platform::makeView<platform::ImageView>(
        QRectF(w - 19, 36, 4.5, 8), platform::Image::named(QStringLiteral("更多小箭头")));
    arrowIamgeView->setHidden(true);
    scoreView = platform::makeView<RPProductScoreView>(QRectF(w - 188, 81.5, 6 * kStarPitch, kStarPitch));
    scoreView->enable = false;
    scoreView->setUserInteractionEnabled(false);
    scoreView->setHidden(true);
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{
             shopImageView, titleTV, shopTypeLabel, pushBtn, afterServiceBtn, againBtn, notAfterServiceLabel,
             downView, arrowIamgeView, scoreView}) {
        contentView()->addSubview(view);
    }
}

// reviewed = true hides pushBtn and afterServiceBtn and shows againBtn, the arrow and the score;
// false does the reverse. notAfterServiceLabel isn't touched here; initWithModel sets it.
void RPWaitJudgeCell::showReviewed(bool reviewed)
{
    for (const auto &view : std::initializer_list<std::shared_ptr<platform::View>>{pushBtn, afterServiceBtn})
        view->setHidden(reviewed);
    for (const auto &view :
         std::initializer_list<std::shared_ptr<platform::View>>{againBtn, arrowIamgeView, scoreView})
        view->setHidden(!reviewed);
}

void RPWaitJudgeCell::initWithModel(const RPMyIndentEntity &item)
{
    model = item;
    shopImageView->setImageWithURL(QUrl(item.imageUrl), platform::Image::named(QStringLiteral("baseDog")));
    titleTV->setText(item.title);
    shopTypeLabel->setText(item.skuDesc);
    // Only isBackapp == 1 offers after-sale. Any other value shows "此商品不支持售后", stops the button
    // taking touches and gives it the off-shelf grey background.
    const bool returnable = item.isBackapp == 1;
    notAfterServiceLabel->setHidden(returnable);
    afterServiceBtn->setUserInteractionEnabled(returnable);
    afterServiceBtn->setBackgroundColor(returnable ? QColor(Qt::white) : smallviews::offShelfGrey());
    // The colours are reset on every fill because pushafVC turns afterServiceBtn red and pushBtn
    // grey. A reused cell would otherwise keep those colours.
    smallviews::recolour(*afterServiceBtn, smallviews::grey());
    afterServiceBtn->setBorderColor(smallviews::lineGrey());
    smallviews::recolour(*pushBtn, smallviews::red());
    // The red part is (level + 1) × 15 points wide. For example, level 3 gives 60 points, four
    // stars, and level 0 gives one star.
    scoreView->redView()->setFrame(QRectF(0, -0.5, double(item.level) * kStarPitch + kStarPitch, kStarPitch));
}

void RPWaitJudgeCell::pushJuDgeVC()
{
    if (const auto list = waitJudgeVC.lock()) list->review(model);
}

void RPWaitJudgeCell::pushafVC()
{
    const auto list = waitJudgeVC.lock();
    if (!list) return;
    // The recolouring comes before the push and stays until the next initWithModel.
    smallviews::recolour(*afterServiceBtn, smallviews::red());
    pushBtn->setTitleColor(smallviews::grey());
    pushBtn->setBorderColor(smallviews::lineGrey());
    // allPricet is read as fen when building the after-sale scene.
    SceneOpener::push(*list, ApplyFromSaleScene{model.orderId, model.productId, model.skuHash,
                                                platform::Money::ofFen(model.allPricet), model.shopCount,
                                                model.mobilephone});
}

void RPWaitJudgeCell::pushProductVC()
{
    // This button uses alreadyJudgVC, while the other two taps use waitJudgeVC. It does nothing
    // when only waitJudgeVC is set.
    if (const auto list = alreadyJudgVC.lock())
        SceneOpener::push(*list, ProductDetailScene{model.productId, model.isFlash});
}
