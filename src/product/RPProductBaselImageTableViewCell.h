#pragma once

#include <memory>
#include <vector>

#include "platform/ui/TableView.h"

#include "product/InnerTableRows.h"
#include "product/RPProductDetailImageTableViewCell.h"
#include "product/records/RPProductDetailImageEntity.h"

// A row holding a whole inner table of the product's detail pictures, each 300 points high. The list
// shows when the inner table next loads its rows.
class RPProductBaselImageTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kInnerRowHeight = 300;

    explicit RPProductBaselImageTableViewCell(const QRectF &frame = QRectF(0, 0, 320, 44));

    void initWithDataArr(const std::vector<std::shared_ptr<RPProductDetailImageEntity>> &arr);

    const std::shared_ptr<platform::TableView> &productImageTableView() const
    {
        return m_productImageTableView;
    }

private:
    std::shared_ptr<InnerTableRows<RPProductDetailImageEntity, RPProductDetailImageTableViewCell>> m_rows;
    std::shared_ptr<platform::TableView> m_productImageTableView;
};
