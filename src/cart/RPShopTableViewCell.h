#pragma once

#include <memory>

#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TableViewDataSource.h"
#include "platform/ui/TableViewDelegate.h"

#include "ui/shared/records/RPProductDetailEntity.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

class RPShopViewController;

// A line of the on-device cart: picture, title, the count between − and + (within 1 and the line's
// limit), a delete button, and below them the chosen properties, one inner row each.
class RPShopTableViewCell : public platform::TableViewCell,
                            public platform::TableViewDataSource,
                            public platform::TableViewDelegate {
public:
    static constexpr double kPropertiesTop = 84;

    explicit RPShopTableViewCell(const QRectF &frame = QRectF());

    // The row's height for a line with `properties` property rows.
    static double heightFor(std::size_t properties);

    void initWithEntity(const std::shared_ptr<RPProductDetailEntity> &line);

    void addAction();
    void reduceAction();
    void deletAction();

    int numberOfRows(platform::TableView &, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRow(platform::TableView &tableView,
                                                        const platform::IndexPath &indexPath) override;

    std::shared_ptr<RPProductDetailEntity> entity;
    std::weak_ptr<RPShopViewController> superVC;
    std::shared_ptr<platform::TableView> tableView;
    std::shared_ptr<platform::ImageView> picIV;
    std::shared_ptr<platform::Label> titleLbl;
    std::shared_ptr<platform::Label> buyNum;
    std::shared_ptr<platform::Button> addBtn;
    std::shared_ptr<platform::Button> reduceBtn;
    std::shared_ptr<platform::Button> deletedBtn;

private:
    void awakeFromNib();
    // Shows and keeps a new count, and has the screen total the cart again.
    void setCount(qint64 count);
};
