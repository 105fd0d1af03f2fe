#pragma once

#include <memory>

#include "platform/ui/View.h"

#include "ui/shared/records/RPNetWorkShopCarEntity.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

// The server cart's bottom bar, in two panels of which the screen shows one: pay mode (`strikeView`:
// select all, the total, postage and the add-on discount, "去结算(N)") and edit mode (`cancelView`:
// select all for deletion, "删除"). Made with the totals of the first answer with lines and kept,
// each later answer's totals shown in it.
class RPShopCarBottomView : public platform::View {
public:
    static constexpr double kHeight = 50;

    RPShopCarBottomView(const QRectF &frame, const std::shared_ptr<RPNetWorkShopCarEntity> &model,
                        qint64 allPay);

    // The totals and select-all of an answer; the delete panel's select-all cleared, as in a new bar.
    void showTotals(const std::shared_ptr<RPNetWorkShopCarEntity> &model, qint64 allPay);

    qint64 allPay;
    std::shared_ptr<RPNetWorkShopCarEntity> shopCarModel;

    std::shared_ptr<platform::View> strikeView;
    std::shared_ptr<platform::Button> selectedBtn;
    std::shared_ptr<platform::Label> allLabel;
    std::shared_ptr<platform::Label> allPriceLabel;
    std::shared_ptr<platform::Label> postPriceLable;
    std::shared_ptr<platform::Label> plusPriceLabel;
    std::shared_ptr<platform::Button> strikeBtn;

    std::shared_ptr<platform::View> cancelView;
    std::shared_ptr<platform::Button> deleteBtn;
    std::shared_ptr<platform::Button> cancelBtn;

private:
    void buildPayPanel();
    void buildDeletePanel();
    // A panel over the whole bar with its top line and its select-all button and label.
    std::shared_ptr<platform::View> panel(std::shared_ptr<platform::Button> &selectAll);
};
