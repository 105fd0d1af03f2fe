#include "orders/RPWaitJudgeCell.h"

#include "platform/foundation/Money.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextView.h"

#include "ui/shared/OrderRowLook.h"
#include "ui/shared/RPProductScoreView.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/ApplyFromSaleScene.h"
#include "ui/shared/scenes/ProductDetailScene.h"

#include "orders/RPAlreadyJudgeViewController.h"
#include "orders/RPWaitJudgeViewController.h"

namespace {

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
    shopImageView->setBorderColor(orderlook::css("#dddddd"));
    titleTV = orderlook::textBlock(QRectF(70, 1, w - 80, 40), 13, "#333333");
    titleTV->setBackgroundColor(Qt::white);
    shopTypeLabel = orderlook::label(QRectF(74, 48, w - 84, 20), 11, "#aaaaaa");
    pushBtn = orderlook::framedButton(QRectF(w - 88, 74, 78, 30), QStringLiteral("去评价"), "#f84e4e", 13, 3);
    pushBtn->addAction([this](platform::Button &) { pushJuDgeVC(); });
    afterServiceBtn =
        orderlook::framedButton(QRectF(w - 176, 74, 78, 30), QStringLiteral("申请售后"), "#aaaaaa", 13, 3);
    afterServiceBtn->setBorderColor(orderlook::css("#dddddd"));
    afterServiceBtn->addAction([this](platform::Button &) { pushafVC(); });
    againBtn =
        orderlook::framedButton(QRectF(w - 88, 74, 78, 30), QStringLiteral("再次购买"), "#f84e4e", 13, 3);
    againBtn->addAction([this](platform::Button &) { pushProductVC(); });
    againBtn->setHidden(true);
    notAfterServiceLabel = orderlook::label(QRectF(10, 79, 100, 20), 11, "#aaaaaa");
    notAfterServiceLabel->setText(QStringLiteral("此商品不支持售后"));
    notAfterServiceLabel->setHidden(true);
    downView = orderlook::rule(QRectF(10, 114, w - 10, 0.5));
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
    const bool returnable = item.isBackapp == 1;
    notAfterServiceLabel->setHidden(returnable);
    afterServiceBtn->setUserInteractionEnabled(returnable);
    afterServiceBtn->setBackgroundColor(returnable ? QColor(Qt::white) : orderlook::css("#f6f6f6"));
    orderlook::recolour(*afterServiceBtn, "#aaaaaa");
    afterServiceBtn->setBorderColor(orderlook::css("#dddddd"));
    orderlook::recolour(*pushBtn, "#f84e4e");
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
    orderlook::recolour(*afterServiceBtn, "#f84e4e");
    pushBtn->setTitleColor(orderlook::css("#aaaaaa"));
    pushBtn->setBorderColor(orderlook::css("#dddddd"));
    SceneOpener::push(*list, ApplyFromSaleScene{model.orderId, model.productId, model.skuHash,
                                                float(platform::Money::ofFen(model.allPricet).yuanNumber()),
                                                model.shopCount, model.mobilephone});
}

void RPWaitJudgeCell::pushProductVC()
{
    if (const auto list = alreadyJudgVC.lock())
        SceneOpener::push(*list, ProductDetailScene{model.productId, model.isFlash});
}
