#pragma once

#include <memory>
#include <vector>

#include "platform/ui/TableView.h"

#include "product/InnerTableRows.h"
#include "product/RPProductDetailSiftParamTableViewCell.h"
#include "product/records/RPProductDetailParamEntity.h"

// A row holding a whole inner table of the product's parameters, 40 points each, on a grey ground
// that does not scroll.
class RPProductDetailParamTableViewCell : public platform::TableViewCell {
public:
    static constexpr double kInnerRowHeight = 40;

    explicit RPProductDetailParamTableViewCell(const QRectF &frame = QRectF(0, 0, 320, 44));

    void initWithDataArr(const std::vector<std::shared_ptr<RPProductDetailParamEntity>> &arr);

    const std::shared_ptr<platform::TableView> &productPramTableView() const
    {
        return m_productPramTableView;
    }

private:
    std::shared_ptr<InnerTableRows<RPProductDetailParamEntity, RPProductDetailSiftParamTableViewCell>> m_rows;
    std::shared_ptr<platform::TableView> m_productPramTableView;
};
