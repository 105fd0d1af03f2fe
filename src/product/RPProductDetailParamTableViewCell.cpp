/*
 * Shows the product's parameters as a table nested inside one row of the outer table. An
 * InnerTableRows object holds the array and serves as the inner table's data source and delegate.
 * It is built with the cell identifier, the 40-point row height and a lambda that fills each row
 * from its entity. initWithDataArr replaces that array and reloads the inner table.
 */
#include "product/RPProductDetailParamTableViewCell.h"

#include "ui/base/SmallViews.h"

RPProductDetailParamTableViewCell::RPProductDetailParamTableViewCell(const QRectF &frame)
    : TableViewCell(frame),
      m_rows(
          std::make_shared<InnerTableRows<RPProductDetailParamEntity, RPProductDetailSiftParamTableViewCell>>(
              QStringLiteral("siftParamCell"), kInnerRowHeight,
              [](RPProductDetailSiftParamTableViewCell &cell, const RPProductDetailParamEntity &parameter) {
                  cell.initWithEntity(parameter);
              }))
{
    setSelectionStyle(SelectionStyle::None);
    contentView()->setBackgroundColor(Qt::white);
    m_productPramTableView = platform::makeView<platform::TableView>(
        QRectF(0, 10, platform::screen::width(), platform::screen::height() - 64));
    // m_rows is shared so the table can keep it as both data source and delegate. The identifier
    // registered below must match the one m_rows was built with, or dequeuing finds no class.
    m_productPramTableView->setDataSource(m_rows);
    m_productPramTableView->setDelegate(m_rows);
    // The inner table takes no touches, so drags reach the outer table and this table only draws.
    m_productPramTableView->setUserInteractionEnabled(false);
    m_productPramTableView->setBackgroundColor(smallviews::backdrop());
    m_productPramTableView->setTableFooterView(platform::View::make());
    m_productPramTableView->registerClass<RPProductDetailSiftParamTableViewCell>(
        QStringLiteral("siftParamCell"));
    addSubview(m_productPramTableView);
}

void RPProductDetailParamTableViewCell::initWithDataArr(
    const std::vector<std::shared_ptr<RPProductDetailParamEntity>> &arr)
{
    m_rows->arr = arr;
    m_productPramTableView->reloadData();
}
