/*
 * Makes a row that embeds an inner table of detail pictures. The inner table's data source and
 * delegate are one InnerTableRows object, which this cell holds through m_rows. Each inner row
 * dequeues a RPProductDetailImageTableViewCell under "detailImageCell" and fills it through
 * initCellWithEntity. cellForRow casts the dequeued cell to that class, so the registered
 * identifier must name it.
 */
#include "product/RPProductBaselImageTableViewCell.h"

#include "ui/base/SmallViews.h"

RPProductBaselImageTableViewCell::RPProductBaselImageTableViewCell(const QRectF &frame)
    : TableViewCell(frame),
      m_rows(std::make_shared<InnerTableRows<RPProductDetailImageEntity, RPProductDetailImageTableViewCell>>(
          QStringLiteral("detailImageCell"), kInnerRowHeight,
          [](RPProductDetailImageTableViewCell &cell, const RPProductDetailImageEntity &picture) {
              cell.initCellWithEntity(picture);
          }))
{
    // The inner table is the screen's height less 64, whatever frame the row is given.
    m_productImageTableView = platform::makeView<platform::TableView>(
        QRectF(0, 0, platform::screen::width(), platform::screen::height() - 64));
    m_productImageTableView->setDataSource(m_rows);
    m_productImageTableView->setDelegate(m_rows);
    m_productImageTableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_productImageTableView->setBackgroundColor(smallviews::backdrop());
    // This identifier must match the one passed to InnerTableRows, or cellForRow gets a cell of
    // another class.
    m_productImageTableView->registerClass<RPProductDetailImageTableViewCell>(
        QStringLiteral("detailImageCell"));
    addSubview(m_productImageTableView);
}

// Only replaces the list; nothing is reloaded here.
void RPProductBaselImageTableViewCell::initWithDataArr(
    const std::vector<std::shared_ptr<RPProductDetailImageEntity>> &arr)
{
    // Kept for the inner table's next load, which the host asks for.
    m_rows->arr = arr;
}
