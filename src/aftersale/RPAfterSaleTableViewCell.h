#pragma once

#include <functional>
#include <memory>

#include "platform/ui/TableViewCell.h"

class RPAfterSaleListModel;

namespace platform {
class Button;
class ImageView;
class Label;
class TextView;
}  // namespace platform

// One case of the after-sale list: when it was made and its number, the product, the step it reached,
// and a button that opens its progress ("进度详情") or, once finished, its result ("结果详情"). The
// button calls `thisCell`.
class RPAfterSaleTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kHeight = 160;

    explicit RPAfterSaleTableViewCell(const QRectF &frame = QRectF());

    void initWithModel(const RPAfterSaleListModel &model);
    void chooseCellToPush();

    std::shared_ptr<platform::Label> createTime;
    std::shared_ptr<platform::Label> serveNum;
    std::shared_ptr<platform::ImageView> productPic;
    std::shared_ptr<platform::TextView> productName;
    std::shared_ptr<platform::Label> skuLabel;
    std::shared_ptr<platform::Label> SaleState;
    std::shared_ptr<platform::Button> detailBtn;
    std::function<void()> thisCell;
};
