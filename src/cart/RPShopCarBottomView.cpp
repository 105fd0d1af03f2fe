/*
 * Builds the server cart's bottom bar. The constructor draws a top hairline, builds the pay panel
 * and then the delete panel from the same `panel` helper, and fills the totals. Both panels cover
 * the whole bar. `showTotals` is the only place the labels and the pay button take an answer's
 * figures, so the first answer and every later one are shown the same way. Each panel's select-all
 * button reaches its field through `panel`'s reference argument.
 */
#include "cart/RPShopCarBottomView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "cart/CartViews.h"

RPShopCarBottomView::RPShopCarBottomView(const QRectF &frame,
                                         const std::shared_ptr<RPNetWorkShopCarEntity> &model, qint64 allPay)
    : platform::View(frame), allPay(allPay), shopCarModel(model)
{
    setBackgroundColor(Qt::white);
    addSubview(smallviews::filled(QRectF(0, 0, width(), 0.5), smallviews::barLineGrey()));
    buildPayPanel();
    // The delete panel is built second, so it lies above the pay panel. It starts hidden, and its
    // white background covers the pay panel whenever it is shown.
    buildDeletePanel();
    showTotals(model, allPay);
}

void RPShopCarBottomView::showTotals(const std::shared_ptr<RPNetWorkShopCarEntity> &model, qint64 allPay)
{
    this->allPay = allPay;
    shopCarModel = model;
    // Any nonzero `allPay` shows select-all as ticked, and 0 clears it.
    selectedBtn->setSelected(allPay != 0);
    deleteBtn->setSelected(false);
    allPriceLabel->setText(QStringLiteral("合计:￥") + model->orderAllprice.yuan());
    postPriceLable->setText(QStringLiteral("运费￥") + model->orderPostprice.yuan());
    plusPriceLabel->setText(QStringLiteral("满减-￥") + model->orderPlusPrice.yuan());
    // With `productCounts` of 3, the button reads "去结算(3)".
    strikeBtn->setTitle(QStringLiteral("去结算(%1)").arg(model->productCounts));
}

std::shared_ptr<platform::View> RPShopCarBottomView::panel(std::shared_ptr<platform::Button> &selectAll)
{
    auto panel = platform::View::make(bounds());
    panel->addSubview(smallviews::filled(QRectF(0, 0, width(), 0.5), smallviews::lineGrey()));
    selectAll = cartviews::selectButton(QRectF(2, 8, 35, 35));
    panel->addSubview(selectAll);
    panel->addSubview(
        smallviews::label(QRectF(32, 13, 24, 24), QStringLiteral("全选"), 12, smallviews::grey()));
    addSubview(panel);
    return panel;
}

void RPShopCarBottomView::buildPayPanel()
{
    strikeView = panel(selectedBtn);
    // `panel` adds the "全选" label last, so `back()` is that label only if this runs before the
    // price labels and button are added.
    allLabel = std::dynamic_pointer_cast<platform::Label>(strikeView->subviews().back());
    allPriceLabel = smallviews::label(QRectF(67, 6, 120, 22), QString(), 15, smallviews::red());
    allPriceLabel->setFont(platform::Font::boldSystem(15));
    // Postage sits 25 points above the bar's bottom, and the add-on discount label shares its top
    // at x 132.
    postPriceLable = smallviews::label(QRectF(67, height() - 25, 70, 20), QString(), 11, smallviews::grey());
    plusPriceLabel =
        smallviews::label(QRectF(132, postPriceLable->top(), 100, 20), QString(), 11, smallviews::grey());
    strikeBtn = cartviews::redButton(QRectF(width() - 120, 8, 110, 36), QString());
    for (const std::shared_ptr<platform::View> &view : std::initializer_list<std::shared_ptr<platform::View>>{
             allPriceLabel, postPriceLable, plusPriceLabel, strikeBtn}) {
        strikeView->addSubview(view);
    }
}

void RPShopCarBottomView::buildDeletePanel()
{
    cancelView = panel(deleteBtn);
    cancelView->setBackgroundColor(Qt::white);
    cancelView->setHidden(true);
    cancelBtn = cartviews::redButton(QRectF(width() - 120, 8, 110, 36), QStringLiteral("删除"));
    cancelView->addSubview(cancelBtn);
}
